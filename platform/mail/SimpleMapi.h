#pragma once
// Our thin layer over the system's Simple MAPI (mapi32.dll, loaded at run time): logon, name
// resolution, sending with attachments, logoff. Every call reports how it ended.
#include <memory>
#include <string>
#include <vector>

namespace platform::mail {

// How a call ended: ok, or the step that failed with the mail system's code.
enum class MailStep { None, NoMailProgram, Logon, Resolve, Send };
struct MailResult {
    MailStep failed = MailStep::None;
    unsigned long code = 0;  // MAPI_E_... of the failed step (11 to 13: an attachment)
    explicit operator bool() const { return failed == MailStep::None; }
};

struct MailRecipient {
    std::wstring displayName;
    std::wstring address;  // empty: none, the mail system finds it by the display name
};

struct MailAttachment {
    std::wstring path;
    std::wstring name;     // the name under which it travels
    unsigned long position;
};

struct MailMessage {
    std::wstring subject;
    std::wstring noteText;
    MailRecipient to;
    std::vector<MailAttachment> attachments;
};

// True when the system names a mail program for Simple MAPI.
bool MailProgramRegistered();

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
    // Sends without the mail system's dialog.
    MailResult Send(const MailMessage& message);
    void Logoff();

private:
    struct Api;
    std::unique_ptr<Api> api_;
    unsigned long long session_ = 0;
};

}  // namespace platform::mail
