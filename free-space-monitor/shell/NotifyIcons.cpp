#include "NotifyIcons.h"

#include "TrayIcon.h"
#include "TrayNotify.h"

namespace kondra {
namespace {

HWND HookedWindow = nullptr;
WNDPROC OldWndProc = nullptr;
IconClicks* Clicks = nullptr;

// Deleting names only the window and the id; the shell ignores the rest.
const HICON kNoIcon = reinterpret_cast<HICON>(1);

LRESULT CALLBACK NotifyWndProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg != kNotifyMessage) return CallWindowProcW(OldWndProc, hWnd, msg, wParam, lParam);
    const int id = static_cast<int>(wParam);
    switch (ActionForMouseMessage(static_cast<long>(lParam))) {
        case IconAction::OpenInExplorer: Clicks->IconDblClick(id); break;
        case IconAction::ShowMenu: Clicks->IconRightDown(id); break;
        case IconAction::None: break;
    }
    return 0;
}

}  // namespace

void HookWindow(HWND hWnd, IconClicks& clicks) {
    HookedWindow = hWnd;
    Clicks = &clicks;
    OldWndProc = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&NotifyWndProc)));
}

void UnhookWindow() {
    if (!OldWndProc) return;
    SetWindowLongPtrW(HookedWindow, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(OldWndProc));
    OldWndProc = nullptr;
    Clicks = nullptr;
}

bool WindowHooked() { return OldWndProc != nullptr; }

void NotifyIcons::NotifyIconCall(int message, int id, HICON icon, const std::wstring& tip) {
    toolbox::CallShellNotifyIcon(message, HookedWindow, id, icon, tip, kNotifyMessage);
}

void NotifyIcons::AddIcon(int id, int image, const std::wstring& tip) {
    NotifyIconCall(toolbox::kNimAdd, id, images_.Image1(image), tip);
}

void NotifyIcons::ModifyIcon(int id, int image, const std::wstring& tip) {
    NotifyIconCall(toolbox::kNimModify, id, images_.Image1(image), tip);
}

void NotifyIcons::DeleteIcon(int id) { NotifyIconCall(toolbox::kNimDelete, id, kNoIcon, L""); }

}  // namespace kondra
