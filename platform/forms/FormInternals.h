#pragma once
// What the form's files share: what a form knows of its controls and menu entries, their ids,
// and the guard that every entry from a window procedure or a queued call passes through.
#include "platform/forms/FormLayout.h"
#include "platform/forms/Runtime.h"

#include <windows.h>

#include <exception>
#include <functional>
#include <string>

namespace platform {

class Form;

// What a form knows of each control it created.
struct ControlInfo {
    const ControlLayout* row;
    std::wstring name;
    int index;
    Kind kind;
    int id;
    HWND hwnd = nullptr;            // timers have none
    WNDPROC controlProc = nullptr;  // the control's own window procedure, called after ours
    Form* form = nullptr;
    bool timerEnabled = false;  // timers
    int timerInterval = 0;
    int lastValue = 0;                                           // check box, option button, slider: to tell a change
    bool hasToolTip = false;                                     // registered with the form's tool-tip window
    std::function<std::wstring(int item, int column)> itemText;  // owner-data list view
    std::wstring toolTip;
};

struct MenuInfo {
    const MenuLayout* row;
    int id;
    HMENU owner = nullptr;  // the menu that holds the entry
    HMENU popup = nullptr;  // the entry's own submenu, if it has entries
};

}  // namespace platform

namespace platform::detail {

constexpr int kFirstControlId = 1000;
constexpr int kFirstMenuId = 20000;
// Posted to a form to run the work queued by RunAfterLoad.
constexpr UINT kRunAfterLoadMessage = WM_APP + 0x3F00;

// The shift keys held now, as events report them (vbShiftMask, vbCtrlMask, vbAltMask).
int ShiftState();

// Runs fn; an exception it lets out gets the runtime's error box (and ends the program), as an
// untrapped error of the old runtime did.
template <class Fn>
void Guarded(Fn&& fn) {
    try {
        fn();
    } catch (const std::exception& e) {
        ReportRuntimeError(e.what());
    } catch (...) {
        ReportRuntimeError("unbekannter Fehler");
    }
}

}  // namespace platform::detail
