#pragma once
// The one message-box function of all programs. Tests replace the responder to answer it.
#include "platform/codes/MsgBoxCodes.h"

#include <functional>
#include <string>

namespace platform {

struct MsgBoxCall {
    std::wstring prompt;  // lines separated by CR alone
    int style;
    std::wstring title;  // the program's title where the caller gave none
};
using MsgBoxResponder = std::function<int(const MsgBoxCall&)>;

// Shows the box (or asks the responder) and returns the answer code.
int MsgBox(const std::wstring& prompt, int style = vbOKOnly, const std::wstring& title = {});

// Replaces the responder; an empty one restores the real message box. Returns the previous one.
MsgBoxResponder SetMsgBoxResponder(MsgBoxResponder responder);

// A prompt as a window shows it: a CR alone gets its LF, which the text drawing wants for a break.
std::wstring PromptForDisplay(const std::wstring& prompt);

// The title used when a caller passes none (the executable's name, set by the program).
void SetAppTitle(const std::wstring& title);
const std::wstring& AppTitle();

}  // namespace platform
