#pragma once
// Our thin layer over the system's Simple MAPI (mapi32.dll, loaded at run time): logon, name
// resolution, sending with attachments, logoff. Every call reports how it ended.
#include "platform/codes/MailCodes.h"

#include <memory>
#include <string>
#include <vector>

namespace platform::mail {

struct MailRecipient {
    std::wstring displayName;
    std::wstring address;  // empty: none, the mail system finds it by the display name
};

struct MailAttachment {
    std::wstring path;
    std::wstring name;  // the name under which it travels
    unsigned long position;
};

struct MailMessage {
    std::wstring subject;
    std::wstring noteText;
    MailRecipient to;
    std::vector<MailAttachment> attachments;
};

class MailSession {
public:
    MailSession();
    ~MailSession();  // logs off
    MailSession(const MailSession&) = delete;
    MailSession& operator=(const MailSession&) = delete;

    bool LoggedOn() const;
    // Opens a session (the mail system may show its logon dialog).
    MailResult Logon();
    // Looks the name up; the mail system may show its own choice when dialog is true.
    MailResult ResolveName(const std::wstring& name, bool dialog, MailRecipient& resolved);
    // Sends without the mail system's dialog: through its Unicode entry point when the mail
    // program offers one, else with texts in the ANSI code page, never by look-alike characters.
    MailResult Send(const MailMessage& message);
    void Logoff();

private:
    struct Api;
    std::unique_ptr<Api> api_;
    unsigned long long session_ = 0;
};

}  // namespace platform::mail
