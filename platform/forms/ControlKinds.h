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
    void (*window)(const ControlLayout& row, WindowRecipe& w) = nullptr;  // nullptr: no window (timer)
    void (*setUp)(HWND hwnd, const ControlLayout& row) = nullptr;         // after creation, or nullptr
    std::span<const CommandEvent> commands = {};                          // WM_COMMAND codes
    // A WM_NOTIFY of the control: raises its events through form.Notify; false when not its.
    bool (*notify)(Form& form, ControlInfo& c, const NMHDR& hdr, LRESULT& result) = nullptr;
    // A WM_HSCROLL or WM_VSCROLL of the control, with its request (TB_THUMBTRACK, ...).
    void (*scroll)(Form& form, ControlInfo& c, WORD request) = nullptr;
    bool timer = false;                 // WM_TIMER with its id raises Timer
    int (*value)(HWND hwnd) = nullptr;  // the value kept to tell a change, or nullptr
    bool clickOnlyWhenSet = false;      // option buttons: Click only when it becomes set
    bool mouseClicks = false;           // static windows: Click and DblClick come from the mouse
};

const KindTraits& TraitsOf(Kind kind);

// Creates the control's window inside parent; firstOption starts a new group of option buttons.
// nullptr for a kind without a window; throws when the window cannot be made.
HWND CreateControlWindow(const ControlLayout& row, HWND parent, int id, float tppX, float tppY, bool firstOption);

}  // namespace platform
