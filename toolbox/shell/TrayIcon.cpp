#include "toolbox/shell/TrayIcon.h"

#include <cstring>

namespace toolbox {
namespace {
constexpr UINT kFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP;  // 7
NotifyIconHook hook_;
// The owner's timer that turns a button-down into one report a second later.
constexpr wchar_t kClickTimer[] = L"DblClkDelay";
}  // namespace

NotifyIconHook SetNotifyIconHook(NotifyIconHook hook) {
    std::swap(hook, hook_);
    return hook;
}

void CallShellNotifyIcon(int command, HWND owner, int id, HICON icon, const std::wstring& tip,
                         unsigned callbackMessage) {
    NOTIFYICONDATAA record{};
    record.cbSize = NOTIFYICONDATAA_V1_SIZE;  // the original record's fields, at this platform's size
    record.hWnd = owner;
    record.uID = static_cast<UINT>(id);
    record.uFlags = kFlags;
    record.uCallbackMessage = callbackMessage;
    record.hIcon = icon;
    // The tip field: 63 characters, a NUL, blanks to the end; converted to ANSI.
    const std::wstring field = TipField(tip);
    char ansi[kTipFieldLength];
    WideCharToMultiByte(CP_ACP, 0, field.data(), kTipFieldLength, ansi, kTipFieldLength, nullptr, nullptr);
    std::memcpy(record.szTip, ansi, kTipFieldLength);
    if (hook_) hook_(command, record);
    Shell_NotifyIconA(static_cast<DWORD>(command), &record);
}

void NotifyIcon(int niCmd, const platform::Form& niForm, int niID, HICON niIcon, const std::wstring& niText) {
    CallShellNotifyIcon(niCmd, niForm.hwnd(), niID, niIcon, niText, kTrayCallbackMessage);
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

TrayIconForm::TrayIconForm(const platform::FormLayout& layout) : Form(layout) {
    On(kClickTimer, platform::Event::Timer, &TrayIconForm::DblClkDelay_Timer);
}

void TrayIconForm::Form_MouseMove(int, int, float x, float) {
    const int msg = TrayMouseMessage(x, TwipsPerPixelX());
    if (decoder_.MouseMessage(msg) == TrayClickDecoder::TimerAction::Restart)
        Ctl<platform::Timer>(kClickTimer).Restart();
}

void TrayIconForm::DblClkDelay_Timer() {
    Ctl<platform::Timer>(kClickTimer).SetEnabled(false);
    int report = decoder_.TimerElapsed();
    NiKeyEvent(report);
}

}  // namespace toolbox
