#pragma once
#include <string>

namespace toolbox {

// Click reports handed to the owner window's NiKeyEvent.
enum TrayClick : int {
    cLeftClick = 1,
    cRightClick = 2,
    cLeftDblClick = 257,
    cRightDblClick = 258,
};

// Mouse messages the shell reports for a tray icon.
enum TrayMouse : int {
    kTrayLeftDown = 513,
    kTrayLeftUp = 514,
    kTrayLeftDblClk = 515,
    kTrayRightDown = 516,
    kTrayRightUp = 517,
    kTrayRightDblClk = 518,
};

// The icon's tip field: the first 63 characters, a NUL, then blanks up to 64 characters.
inline constexpr int kTipFieldLength = 64;
std::wstring TipField(const std::wstring& text);

// Turns the shell's mouse notifications into one click report a second after the button-down.
// The owner window feeds the decoded mouse message in and runs the one-second timer.
class TrayClickDecoder {
public:
    enum class TimerAction { None, Restart };

    // msg: the mouse message the shell reported (513 left down, 516 right down, 515/518 double).
    TimerAction MouseMessage(int msg);
    // The timer fired (and was stopped): the report for NiKeyEvent.
    int TimerElapsed() const { return clickFlag_ | clickButton_; }

private:
    int clickFlag_ = 0;    // 256 after a double-click notification
    int clickButton_ = 0;  // 1 left, 2 right
};

// The mouse message carried by a tray notification that arrives as a mouse move:
// X in twips divided by the twips per pixel, both rounded to whole numbers.
int TrayMouseMessage(float xTwips, float twipsPerPixelX);

}  // namespace toolbox
