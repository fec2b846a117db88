#include "platform/testing/TestSupport.h"

#include "platform/forms/Runtime.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <utility>

namespace platform::testkit {

MsgBoxScript::MsgBoxScript() {
    previous_ = SetMsgBoxResponder([this](const MsgBoxCall& call) {
        calls_.push_back(call);
        if (look_) look_(call);
        if (answers_.empty()) {
            if (otherwise_) return *otherwise_;
            ADD_FAILURE() << "message box beyond the script: " << testing::PrintToString(call.prompt);
            return static_cast<int>(vbCancel);
        }
        const int answer = answers_.front();
        answers_.pop_front();
        return answer;
    });
}

MsgBoxScript::~MsgBoxScript() { SetMsgBoxResponder(std::move(previous_)); }

ModalScript::ModalScript(Form::ModalResponder responder) { previous_ = Form::SetModalResponder(std::move(responder)); }

ModalScript::~ModalScript() { Form::SetModalResponder(std::move(previous_)); }

SaveDialogScript::SaveDialogScript() {
    previous_ = SetSaveDialogResponder([this](const SaveDialogRequest& request) -> std::optional<std::wstring> {
        requests_.push_back(request);
        if (answers_.empty()) return std::nullopt;
        std::wstring answer = answers_.front();
        answers_.pop_front();
        return answer;
    });
}

SaveDialogScript::~SaveDialogScript() { SetSaveDialogResponder(std::move(previous_)); }

InputBoxScript::InputBoxScript() {
    previous_ = SetInputBoxResponder([this](const InputBoxRequest& request) -> std::optional<std::wstring> {
        requests_.push_back(request);
        if (answers_.empty()) return std::nullopt;
        std::optional<std::wstring> answer = std::move(answers_.front());
        answers_.pop_front();
        return answer;
    });
}

InputBoxScript::~InputBoxScript() { SetInputBoxResponder(std::move(previous_)); }

PopupScript::PopupScript() {
    previous_ = Form::SetPopupResponder([this](const std::wstring& menu, const std::wstring& defaultItem) {
        calls_.push_back({menu, defaultItem});
        if (look_) look_();
        if (choices_.empty()) return otherwise_;
        Form::PopupChoice choice = choices_.front();
        choices_.pop_front();
        return choice;
    });
}

PopupScript::~PopupScript() { Form::SetPopupResponder(std::move(previous_)); }

std::vector<std::wstring> PopupScript::Opened() const {
    std::vector<std::wstring> opened;
    for (const Call& call : calls_) opened.push_back(call.menu + L"/" + call.defaultItem);
    return opened;
}

BeepCounter::BeepCounter() {
    previous_ = SetBeepHook([this] { ++count_; });
}

BeepCounter::~BeepCounter() { SetBeepHook(std::move(previous_)); }

RuntimeErrorCatcher::RuntimeErrorCatcher() {
    previous_ = SetProgramEndHook([this](int) { ++count_; });
}

RuntimeErrorCatcher::~RuntimeErrorCatcher() { SetProgramEndHook(std::move(previous_)); }

bool PumpUntil(const std::function<bool()>& condition, std::chrono::milliseconds timeout) {
    const auto end = std::chrono::steady_clock::now() + timeout;
    while (!condition()) {
        if (std::chrono::steady_clock::now() >= end) return false;
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
        DoEvents();
    }
    return true;
}

namespace {

HWND gFocused = nullptr;  // the window of this thread that took the focus last

LRESULT CALLBACK TrackFocus(int code, WPARAM wp, LPARAM lp) {
    const auto* sent = reinterpret_cast<const CWPSTRUCT*>(lp);
    if (code == HC_ACTION && sent->message == WM_SETFOCUS) gFocused = sent->hwnd;
    return CallNextHookEx(nullptr, code, wp, lp);
}

// Watches from the start, so a focus that a test set before its first key and that another
// program took away since is still known.
const HHOOK gFocusHook = SetWindowsHookExW(WH_CALLWNDPROC, TrackFocus, nullptr, GetCurrentThreadId());

}  // namespace

HWND KeyFocus() {
    if (HWND focus = GetFocus()) return gFocused = focus;
    return IsWindow(gFocused) ? gFocused : nullptr;
}

void PressKey(UINT key, int shift) {
    // Tests run side by side on one display: another program coming to the front takes the
    // focus from this thread's window, and the user's key belongs where the focus was.
    const HWND last = KeyFocus();
    const HWND root = last ? GetAncestor(last, GA_ROOT) : nullptr;
    if (last && !GetFocus() && GetActiveWindow() != root) {
        SetActiveWindow(root);
        // A window turned off since has lost the focus for good.
        if (IsWindowEnabled(last)) SetFocus(last);
    }
    // With no window focused the system hands the keys to the active window as system keys,
    // Alt held or not.
    const bool alt = (shift & vbAltMask) != 0;
    HWND to = GetFocus();
    bool system = alt;
    if (!to && (to = GetActiveWindow())) system = true;
    if (!to) to = last;
    BYTE saved[256];
    GetKeyboardState(saved);
    BYTE held[256];
    std::copy(std::begin(saved), std::end(saved), held);
    for (auto [mask, vk] : {std::pair{vbShiftMask, VK_SHIFT}, {vbCtrlMask, VK_CONTROL}, {vbAltMask, VK_MENU}})
        held[vk] = (shift & mask) ? 0x80 : 0;
    SetKeyboardState(held);
    const LPARAM lp = 1 | static_cast<LPARAM>(MapVirtualKeyW(key, MAPVK_VK_TO_VSC)) << 16 | (alt ? 1 << 29 : 0);
    PostMessageW(to, system ? WM_SYSKEYDOWN : WM_KEYDOWN, key, lp);
    PostMessageW(to, system ? WM_SYSKEYUP : WM_KEYUP, key, lp | 0xC0000000);
    DoEvents();
    SetKeyboardState(saved);
}

void PumpFor(std::chrono::milliseconds time) {
    const auto end = std::chrono::steady_clock::now() + time;
    while (std::chrono::steady_clock::now() < end) {
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
        DoEvents();
    }
}

}  // namespace platform::testkit
