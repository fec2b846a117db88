#pragma once
// How a Simple MAPI call ended, and the mail system's codes that callers tell apart. Without
// windows.h, so the platform-neutral cores can word a failure.
#include <string>

namespace platform::mail {

// MAPI_E_ATTACHMENT_NOT_FOUND, _OPEN_FAILURE and _WRITE_FAILURE: the codes of a failed attachment.
inline constexpr unsigned long kAttachmentNotFound = 11;
inline constexpr unsigned long kAttachmentOpenFailure = 12;
inline constexpr unsigned long kAttachmentWriteFailure = 13;

// How a call ended: ok, or the step that failed with the mail system's code.
// AttachmentName: a mail program without Unicode entry point cannot be given the file's path
// (the ANSI code page cannot spell it and the file has no short name that it can); nothing was sent.
enum class MailStep { None, NoMailProgram, Logon, Resolve, Send, AttachmentName };
struct MailResult {
    MailStep failed = MailStep::None;
    unsigned long code = 0;  // MAPI_E_... of the failed step
    std::wstring file;       // AttachmentName: the attachment's path
    explicit operator bool() const { return failed == MailStep::None; }
    // The user cancelled the mail system's dialog (logon, choice of name): no failure to report.
    bool Cancelled() const { return failed != MailStep::None && code == kUserAbort; }
    static constexpr unsigned long kUserAbort = 1;  // MAPI_USER_ABORT
};

}  // namespace platform::mail
