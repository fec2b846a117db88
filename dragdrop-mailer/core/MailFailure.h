#pragma once
// The words for a mail call that did not go through.
#include "platform/codes/MailCodes.h"

#include <string>

namespace nuvick {

// The message for a failed mail call: what failed, in our words, and the mail system's code
// where it has one. Empty when there is nothing to tell: the call went through, or the user
// cancelled the mail system's dialog.
std::wstring MailFailureText(const platform::mail::MailResult& result);

}  // namespace nuvick
