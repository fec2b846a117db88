#pragma once
// The one message-box function of all programs. Tests replace the responder to answer it.
#include <functional>
#include <string>

namespace platform {

// Style numbers of the windowing runtime's message box.
enum MsgBoxStyle : int {
    vbOKOnly = 0, vbOKCancel = 1, vbAbortRetryIgnore = 2, vbYesNoCancel = 3, vbYesNo = 4, vbRetryCancel = 5,
    vbCritical = 16, vbQuestion = 32, vbExclamation = 48, vbInformation = 64,
    vbDefaultButton2 = 256, vbDefaultButton3 = 512,
};
enum MsgBoxResult : int { vbOK = 1, vbCancel = 2, vbAbort = 3, vbRetry = 4, vbIgnore = 5, vbYes = 6, vbNo = 7 };

struct MsgBoxCall {
    std::wstring prompt;  // lines separated by CR alone
    int style;
    std::wstring title;   // the program's title where the caller gave none
};
using MsgBoxResponder = std::function<int(const MsgBoxCall&)>;

// Shows the box (or asks the responder) and returns the answer code.
int MsgBox(const std::wstring& prompt, int style = vbOKOnly, const std::wstring& title = {});

// Replaces the responder; an empty one restores the real message box. Returns the previous one.
MsgBoxResponder SetMsgBoxResponder(MsgBoxResponder responder);

// The title used when a caller passes none (the executable's name, set by the program).
void SetAppTitle(const std::wstring& title);
const std::wstring& AppTitle();

}  // namespace platform
