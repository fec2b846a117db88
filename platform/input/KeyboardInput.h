#pragma once
// Typing into another program's window as the user would: its top-level window brought to the
// front by title, then keys through the system's keyboard input.
#include <windows.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

namespace platform {

struct TopWindow {
    HWND hwnd;
    std::wstring title;
};
// The visible top-level windows with a title, front to back.
std::vector<TopWindow> VisibleTopWindows();

// Brings the window to the front and gives it the keyboard; false when it is gone or would
// not come to the front.
bool ActivateWindow(HWND window);

// One key going down or up (a virtual-key code), or one character to type.
struct KeyInput {
    enum Action : uint8_t { Down, Up, Char } action;
    uint16_t code;
};

// Types the keys into the foreground window. A character typed while Shift, Ctrl or Alt is
// down goes as the key that gives it on the keyboard layout, otherwise as the character
// itself. Modifiers still down at the end are released. Returns once the receiving program
// has processed the keys (or the wait timed out); false when the input was refused.
bool SendKeyInput(const std::vector<KeyInput>& keys, std::chrono::milliseconds wait = std::chrono::seconds(10));

}  // namespace platform
