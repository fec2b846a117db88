#include "platform/forms/MsgBox.h"

#include <windows.h>

namespace platform {
namespace {

MsgBoxResponder& Responder() {
    static MsgBoxResponder responder;
    return responder;
}

std::wstring& Title() {
    static std::wstring title;
    return title;
}

}  // namespace

std::wstring PromptForDisplay(const std::wstring& prompt) {
    std::wstring out;
    out.reserve(prompt.size() + 8);
    for (size_t i = 0; i < prompt.size(); ++i) {
        out += prompt[i];
        if (prompt[i] == L'\r' && (i + 1 == prompt.size() || prompt[i + 1] != L'\n')) out += L'\n';
    }
    return out;
}

int MsgBox(const std::wstring& prompt, int style, const std::wstring& title) {
    const MsgBoxCall call{prompt, style, title.empty() ? AppTitle() : title};
    if (Responder()) return Responder()(call);
    // The style numbers are those of MessageBox itself; the box is modal to the active window.
    HWND owner = GetActiveWindow();
    return MessageBoxW(owner, PromptForDisplay(call.prompt).c_str(), call.title.c_str(),
                       static_cast<UINT>(style) | MB_SETFOREGROUND | (owner ? 0u : MB_TASKMODAL));
}

MsgBoxResponder SetMsgBoxResponder(MsgBoxResponder responder) {
    MsgBoxResponder previous = std::move(Responder());
    Responder() = std::move(responder);
    return previous;
}

void SetAppTitle(const std::wstring& title) { Title() = title; }

const std::wstring& AppTitle() { return Title(); }

}  // namespace platform
