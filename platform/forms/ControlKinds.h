#pragma once
// What a form needs of each kind of control, one row per kind: how its window is made and
// which of its notifications raise which events. A new kind is a new row.
#include "platform/forms/Form.h"

#include <windows.h>

#include <span>

namespace platform {

// The window a row becomes: class, styles and caption, filled in by the kind.
struct WindowRecipe {
    const wchar_t* cls = L"STATIC";
    DWORD style = 0;
    DWORD exStyle = 0;
    const wchar_t* text = L"";
    DWORD tabStop = 0;         // WS_TABSTOP unless the row says NoTabStop
    bool firstOption = false;  // the option button starts a new group
};

// A WM_COMMAND notification code and the event it raises.
struct CommandEvent {
    WORD code;
    Event event;
};

struct KindTraits {
    Kind kind;
    void (*window)(const ControlLayout& row, WindowRecipe& w);  // nullptr: no window (timer)
    void (*setUp)(HWND hwnd, const ControlLayout& row);         // after creation, or nullptr
    std::span<const CommandEvent> commands;
    int (*value)(HWND hwnd);  // the value kept to tell a change, or nullptr
    bool clickOnlyWhenSet;    // option buttons: Click only when it becomes set
    bool mouseClicks;         // static windows: Click and DblClick come from the mouse
};

const KindTraits& TraitsOf(Kind kind);

// Creates the control's window inside parent; firstOption starts a new group of option buttons.
// nullptr for a kind without a window; throws when the window cannot be made.
HWND CreateControlWindow(const ControlLayout& row, HWND parent, int id, float tppX, float tppY, bool firstOption);

}  // namespace platform
