#include "dragdrop-mailer/core/MailFailure.h"

#include "dragdrop-mailer/core/Texts.h"

namespace nuvick {
namespace {

using platform::mail::MailStep;

bool AttachmentCode(unsigned long code) {
    return code >= platform::mail::kAttachmentNotFound && code <= platform::mail::kAttachmentWriteFailure;
}

}  // namespace

std::wstring MailFailureText(const platform::mail::MailResult& result) {
    if (result.Cancelled()) return {};
    const unsigned long code = result.code;
    switch (result.failed) {
    case MailStep::None: return {};
    case MailStep::NoMailProgram: return kNoMailProgram;
    case MailStep::Logon: return MailErrorMessage(kLogonFailed, code);
    case MailStep::Resolve: return MailErrorMessage(kResolveFailed, code);
    case MailStep::Send: return MailErrorMessage(AttachmentCode(code) ? kAttachmentFailed : kSendFailed, code);
    case MailStep::AttachmentName: return AttachmentNameMessage(result.file);
    }
    return {};
}

}  // namespace nuvick
