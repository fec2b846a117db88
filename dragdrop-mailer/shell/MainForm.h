#pragma once
// Form1: the message to the recipient of this copy with the files of the command line attached.
#include "dragdrop-mailer/core/Message.h"
#include "platform/forms/Form.h"
#include "platform/mail/SimpleMapi.h"

#include <functional>
#include <string>
#include <vector>

namespace nuvick {

class MainForm : public platform::Form {
public:
    using Inspector = std::function<ItemFacts(const std::wstring&)>;
    // programFolder: where "Nuvick.ini" lies (with a trailing backslash); attachFiles: the
    // command line's items.
    MainForm(std::wstring programFolder, std::vector<std::wstring> attachFiles, Inspector inspect);

    void PrepareMessage();
    const std::vector<Attachment>& Attachments() const { return plan_.attachments; }

private:
    void Command1_Click(int index);
    void EmpfName_Change();
    void EmpfAdr_Change();
    void Form_Unload(int& cancel) override;

    void UpdateSendButton();
    void SendFilesByMail();
    void SignOffAndQuit();
    void LoadSettings();
    void SaveSettings(const platform::mail::MailRecipient& sentTo);
    bool Check(const platform::mail::MailResult& result);
    std::wstring Text(const wchar_t* box) const;

    std::wstring settingsFile_;
    std::vector<std::wstring> attachFiles_;
    Inspector inspect_;
    AttachmentPlan plan_;
    platform::mail::MailSession session_;
    // Nuvick.ini was there but could not be read at start: it is not written over after the send.
    bool settingsUnread_ = false;
};

}  // namespace nuvick
