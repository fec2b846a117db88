#include "TrayIcon.h"

#include <cstring>

namespace toolbox {
namespace {
constexpr UINT kFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP;  // 7
NotifyIconHook hook_;
}  // namespace

NotifyIconHook SetNotifyIconHook(NotifyIconHook hook) {
    std::swap(hook, hook_);
    return hook;
}

void NotifyIcon(int niCmd, const platform::Form& niForm, int niID, HICON niIcon, const std::wstring& niText) {
    NOTIFYICONDATAA record{};
    record.cbSize = NOTIFYICONDATAA_V1_SIZE;  // the original record's fields, at this platform's size
    record.hWnd = niForm.hwnd();
    record.uID = static_cast<UINT>(niID);
    record.uFlags = kFlags;
    record.uCallbackMessage = kTrayCallbackMessage;
    record.hIcon = niIcon;
    // The tip field: 63 characters, a NUL, blanks to the end; converted to ANSI.
    const std::wstring field = TipField(niText);
    char tip[kTipFieldLength];
    WideCharToMultiByte(CP_ACP, 0, field.data(), kTipFieldLength, tip, kTipFieldLength, nullptr, nullptr);
    std::memcpy(record.szTip, tip, kTipFieldLength);
    if (hook_) hook_(niCmd, record);
    Shell_NotifyIconA(static_cast<DWORD>(niCmd), &record);
}

void ShowSysGlimsy(const platform::Form& niForm, int niID, HICON niIcon, const std::wstring& niText) {
    NotifyIcon(kNimAdd, niForm, niID, niIcon, niText);
}

void ChangeSysGlimsy(const platform::Form& niForm, int niID, HICON niIcon, const std::wstring& niText) {
    NotifyIcon(kNimModify, niForm, niID, niIcon, niText);
}

void KillSysGlimsy(const platform::Form& niForm, int niID) {
    NotifyIcon(kNimDelete, niForm, niID, reinterpret_cast<HICON>(1), L"");
}

void TrayClickWatch::MouseMove(float xTwips) {
    const int msg = TrayMouseMessage(xTwips, owner_.TwipsPerPixelX());
    if (decoder_.MouseMessage(msg) == TrayClickDecoder::TimerAction::Restart)
        owner_.Ctl<platform::Timer>(timerName_).Restart();
}

int TrayClickWatch::TimerFired() {
    owner_.Ctl<platform::Timer>(timerName_).SetEnabled(false);
    return decoder_.TimerElapsed();
}

}  // namespace toolbox
