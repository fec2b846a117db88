#pragma once
// Icons in the shell's notification area whose clicks come back to the owner window as mouse
// moves, turned into one click report a second later.
#include "platform/forms/Form.h"
#include "toolbox/core/TrayClicks.h"

#include <shellapi.h>

#include <functional>
#include <string>

namespace toolbox {

enum NotifyIconCommand : int { kNimAdd = 0, kNimModify = 1, kNimDelete = 2 };
// The shell reports a click as this message to the owner window: the mouse move.
inline constexpr unsigned kTrayCallbackMessage = 512;

// Fills the notify-icon record for the icon id of the window owner, whose notifications arrive
// as callbackMessage, and hands it to the shell.
void CallShellNotifyIcon(int command, HWND owner, int id, HICON icon, const std::wstring& tip,
                         unsigned callbackMessage);

void NotifyIcon(int niCmd, const platform::Form& niForm, int niID, HICON niIcon, const std::wstring& niText);
void ShowSysGlimsy(const platform::Form& niForm, int niID, HICON niIcon, const std::wstring& niText);
void ChangeSysGlimsy(const platform::Form& niForm, int niID, HICON niIcon, const std::wstring& niText);
void KillSysGlimsy(const platform::Form& niForm, int niID);

// Tests watch the shell calls: the hook sees each command and its record before the shell
// does. An empty hook removes it; the previous one is returned.
using NotifyIconHook = std::function<void(int niCmd, const NOTIFYICONDATAA& record)>;
NotifyIconHook SetNotifyIconHook(NotifyIconHook hook);

// A window that owns tray icons: their notifications arrive as its mouse moves, and its timer
// DblClkDelay (in its table: disabled, 1000 ms) turns them into one click report a second later,
// handed to its NiKeyEvent.
class TrayIconForm : public platform::Form {
public:
    explicit TrayIconForm(const platform::FormLayout& layout);

    // iKeyEvent: cLeftClick, cRightClick, cLeftDblClick or cRightDblClick.
    virtual void NiKeyEvent(int& iKeyEvent) = 0;

protected:
    void Form_MouseMove(int button, int shift, float x, float y) override;

private:
    void DblClkDelay_Timer();

    TrayClickDecoder decoder_;
};

}  // namespace toolbox
