#pragma once
// The monitor's own tray mechanism: its icons report to the main window as message 1024,
// which a replacement window procedure hands to the click handlers at once.
#include "IconImages.h"
#include "TrayIcons.h"

#include <windows.h>

namespace kondra {

// The four clicks the replacement procedure reports, with the icon's id.
class IconClicks {
public:
    virtual ~IconClicks() = default;
    virtual void IconDblClick(int id) = 0;
    virtual void IconRightDown(int id) = 0;
};

// Installs the replacement procedure on hWnd; the clicks go to the handlers given.
void HookWindow(HWND hWnd, IconClicks& clicks);
// Puts the previous procedure back.
void UnhookWindow();
bool WindowHooked();

// Adds, changes and removes the icons of the hooked window through the shell.
class NotifyIcons : public TrayIcons {
public:
    void AddIcon(int id, int image, const std::wstring& tip) override;
    void ModifyIcon(int id, int image, const std::wstring& tip) override;
    void DeleteIcon(int id) override;
    const IconImages& Images() const { return images_; }

private:
    void NotifyIconCall(int message, int id, HICON icon, const std::wstring& tip);
    IconImages images_;
};

}  // namespace kondra
