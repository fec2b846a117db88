#pragma once
// What a form needs of each kind of control, one row per kind: how its window is made, which of
// its notifications raise which events, and what it does with the keyboard. A new kind is a new
// row; the form's files do not branch on kinds.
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

// What the access key in a control's caption does.
enum class AccessKeyAction {
    None,
    Press,      // presses it (a button, check box or option button)
    MoveFocus,  // the focus past it (a label) or into it (a frame: its chosen option, else its first control)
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
    bool timer = false;                                 // WM_TIMER with its id raises Timer
    int (*value)(HWND hwnd) = nullptr;                  // the value kept to tell a change, or nullptr
    bool mouseClicks = false;                           // static windows: Click and DblClick come from the mouse
    AccessKeyAction accessKey = AccessKeyAction::None;  // of its caption ("&" before the letter)
    // A push button: Enter with the focus on it presses it; the row's Default and Cancel make it
    // the one that Enter and Escape press elsewhere in the window.
    bool pushButton = false;
    // Option buttons: those that follow each other in one container are a group (one tab stop,
    // the arrows move within it, a frame's access key goes to the chosen one), and Click comes
    // only when one becomes set.
    bool optionGroup = false;
    // A box that keeps Enter and every other key the dialog manager hands it, Tab and Escape
    // too: the form moves on and does the window's Escape for it. nullptr: never.
    bool (*wantsReturn)(const ControlLayout& row) = nullptr;
    int dropDownHeight = 0;        // the least height of its window in pixels, so its list shows
    bool followsFormSize = false;  // told when the form's size changes (a status bar at its edge)
};

// The kind's row; a kind without one is a fault of the kinds table and throws std::logic_error.
const KindTraits& TraitsOf(Kind kind);

// Creates the control's window inside parent; firstOption starts a new group of option buttons.
// nullptr for a kind without a window; throws when the window cannot be made.
HWND CreateControlWindow(const ControlLayout& row, HWND parent, int id, float tppX, float tppY, bool firstOption);

}  // namespace platform
