#pragma once
// The monitor's own tray mechanism: its icons report to the main window as message 1024,
// which the window hands to IconMessage and so to the click handlers at once.
#include "free-space-monitor/core/TrayIcons.h"
#include "free-space-monitor/shell/IconImages.h"

#include <windows.h>

namespace kondra {

// The two clicks the icons report, with the icon's id.
class IconClicks {
public:
    virtual ~IconClicks() = default;
    virtual void IconDblClick(int id) = 0;
    virtual void IconRightDown(int id) = 0;
};

// Adds, changes and removes the icons of one window through the shell and reports their clicks.
class NotifyIcons : public TrayIcons {
public:
    // The icons belong to window from now on; their clicks go to clicks until StopClicks.
    void Attach(HWND window, IconClicks& clicks);
    // The clicks are no longer reported; the icons can still be changed and removed.
    void StopClicks() { clicks_ = nullptr; }
    // A message of the icons' window: a notification of an icon is handed to the clicks (true),
    // every other message is left to the window (false).
    bool IconMessage(UINT msg, WPARAM wp, LPARAM lp);

    void AddIcon(int id, int image, const std::wstring& tip) override;
    void ModifyIcon(int id, int image, const std::wstring& tip) override;
    void DeleteIcon(int id) override;
    const IconImages& Images() const { return images_; }

private:
    void NotifyIconCall(int message, int id, HICON icon, const std::wstring& tip);
    IconImages images_;
    HWND window_ = nullptr;
    IconClicks* clicks_ = nullptr;
};

}  // namespace kondra
