#pragma once
// What a notification of one of the monitor's tray icons does.
#include <string>

namespace kondra {

// The shell sends the icons' notifications to the main window as this message (the first
// private message number): wParam the icon id, lParam the mouse message.
inline constexpr unsigned kNotifyMessage = 1024;

enum class IconAction { None, OpenInExplorer, ShowMenu };

// A left double-click opens the drive, a right button-down the menu; every other mouse
// message (a single left click, the double-click's first button-down, a right double-click)
// does nothing.
IconAction ActionForMouseMessage(long mouseMessage);

// The program line that opens Explorer on a drive: "explorer C:".
std::wstring ExplorerCommandLine(int drive);

}  // namespace kondra
