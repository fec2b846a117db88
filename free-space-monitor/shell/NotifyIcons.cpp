#include "free-space-monitor/shell/NotifyIcons.h"

#include "free-space-monitor/core/TrayNotify.h"
#include "toolbox/shell/TrayIcon.h"

namespace kondra {
namespace {

// Deleting names only the window and the id; the shell ignores the rest.
const HICON kNoIcon = reinterpret_cast<HICON>(1);

}  // namespace

void NotifyIcons::Attach(HWND window, IconClicks& clicks) {
    window_ = window;
    clicks_ = &clicks;
}

bool NotifyIcons::IconMessage(UINT msg, WPARAM wp, LPARAM lp) {
    if (msg != kNotifyMessage || !clicks_) return false;
    const int id = static_cast<int>(wp);
    switch (ActionForMouseMessage(static_cast<long>(lp))) {
    case IconAction::OpenInExplorer: clicks_->IconDblClick(id); break;
    case IconAction::ShowMenu: clicks_->IconRightDown(id); break;
    case IconAction::None: break;
    }
    return true;
}

void NotifyIcons::NotifyIconCall(int message, int id, HICON icon, const std::wstring& tip) {
    toolbox::CallShellNotifyIcon(message, window_, id, icon, tip, kNotifyMessage);
}

void NotifyIcons::AddIcon(int id, int image, const std::wstring& tip) {
    NotifyIconCall(toolbox::kNimAdd, id, images_.Image1(image), tip);
}

void NotifyIcons::ModifyIcon(int id, int image, const std::wstring& tip) {
    NotifyIconCall(toolbox::kNimModify, id, images_.Image1(image), tip);
}

void NotifyIcons::DeleteIcon(int id) { NotifyIconCall(toolbox::kNimDelete, id, kNoIcon, L""); }

}  // namespace kondra
