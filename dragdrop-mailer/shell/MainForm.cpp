#include "dragdrop-mailer/shell/MainForm.h"

#include "dragdrop-mailer/core/MailFailure.h"
#include "dragdrop-mailer/core/Settings.h"
#include "dragdrop-mailer/core/Texts.h"
#include "dragdrop-mailer/shell/MainFormLayout.h"
#include "platform/forms/Controls.h"
#include "platform/files/FileError.h"
#include "platform/forms/MsgBox.h"
#include "toolbox/core/Blanks.h"
#include "toolbox/shell/About.h"
#include "toolbox/shell/IniFile.h"

namespace nuvick {

MainForm::MainForm(std::wstring programFolder, std::vector<std::wstring> attachFiles, Inspector inspect)
    : Form(MainFormLayout()),
      settingsFile_(std::move(programFolder) + kSettingsFile),
      attachFiles_(std::move(attachFiles)),
      inspect_(std::move(inspect)) {
    On(L"Command1", platform::Event::Click, &MainForm::Command1_Click);
    On(L"EmpfName", platform::Event::Change, &MainForm::EmpfName_Change);
    On(L"EmpfAdr", platform::Event::Change, &MainForm::EmpfAdr_Change);
}

std::wstring MainForm::Text(const wchar_t* box) const { return Ctl<platform::TextBox>(box).Text(); }

void MainForm::PrepareMessage() {
    Load();
    LoadSettings();
    SetCaption(std::wstring(kTitle) + kComposeCaption);
    Show();
    Check(session_.Logon());
    plan_ = PlanAttachments(attachFiles_, inspect_);
    for (const std::wstring& found : plan_.refusals)
        platform::MsgBox(FolderRefusedMessage(found), platform::vbExclamation, kTitle);
    Ctl<platform::TextBox>(L"Anhang").SetText(plan_.listText);
    UpdateSendButton();
}

void MainForm::UpdateSendButton() {
    Ctl<platform::Button>(L"Command1", kSend).SetEnabled(SendEnabled(Text(L"EmpfName"), Text(L"EmpfAdr")));
}

void MainForm::EmpfName_Change() { UpdateSendButton(); }
void MainForm::EmpfAdr_Change() { UpdateSendButton(); }

void MainForm::Command1_Click(int index) {
    switch (index) {
    case kSend: SendFilesByMail(); break;
    case kCancel: Unload(); break;
    case kInfo: toolbox::ShowAboutBox(kAbout); break;
    default: break;
    }
}

// A failed mail call is reported by what failed; the window stays open and nothing is stored.
// A dialog of the mail system that the user cancelled (logon, choice of name) is no failure.
bool MainForm::Check(const platform::mail::MailResult& result) {
    if (result) return true;
    const std::wstring text = MailFailureText(result);
    if (!text.empty()) platform::MsgBox(text, platform::vbCritical, kTitle);
    return false;
}

void MainForm::SendFilesByMail() {
    const RecipientPlan recipient = PlanRecipient(Text(L"EmpfName"), Text(L"EmpfAdr"));
    if (!session_.LoggedOn() && !Check(session_.Logon())) return;
    platform::mail::MailRecipient to{recipient.displayName, recipient.address};
    if (recipient.resolveName && !Check(session_.ResolveName(recipient.displayName, true, to))) return;

    platform::mail::MailMessage message{
        toolbox::TrimBlanks(Text(L"Betreff")), toolbox::TrimBlanks(Text(L"Nachricht")), to, {}};
    for (const Attachment& a : plan_.attachments)
        message.attachments.push_back({a.path, a.name, static_cast<unsigned long>(a.position)});
    if (!Check(session_.Send(message))) return;

    SaveSettings(to);
    session_.Logoff();
    Unload();
}

void MainForm::SignOffAndQuit() { session_.Logoff(); }

// Cancel, the close box and the end after a send all sign off.
void MainForm::Form_Unload(int&) { SignOffAndQuit(); }

void MainForm::LoadSettings() {
    const toolbox::LoadedIni loaded = toolbox::LoadIni(settingsFile_);
    if (loaded.Unreadable()) {
        settingsUnread_ = true;
        platform::MsgBox(
            SettingsUnreadableMessage(settingsFile_, platform::DescribeFileError(loaded.error, settingsFile_)),
            platform::vbExclamation, kTitle);
    }
    const ComposeFields fields = ReadFields(loaded.ini);
    Ctl<platform::TextBox>(L"EmpfName").SetText(fields.name);
    Ctl<platform::TextBox>(L"EmpfAdr").SetText(fields.address);
    Ctl<platform::TextBox>(L"Betreff").SetText(fields.subject);
    Ctl<platform::TextBox>(L"Nachricht").SetText(fields.text);
}

void MainForm::SaveSettings(const platform::mail::MailRecipient& sentTo) {
    if (settingsUnread_) return;
    const ComposeFields fields{sentTo.displayName, sentTo.address, Text(L"Betreff"), Text(L"Nachricht")};
    unsigned long error = 0;
    if (toolbox::UpdateIni(
            settingsFile_, [&](toolbox::IniDocument& ini) { WriteFields(ini, fields); }, error))
        return;
    platform::MsgBox(kSettingsNotSaved + settingsFile_ + L"\r" + platform::DescribeFileError(error, settingsFile_),
                     platform::vbCritical, kTitle);
}

}  // namespace nuvick
