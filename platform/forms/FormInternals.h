#pragma once
// What the form's files share: the ids of controls and menu entries, and the guard that every
// entry from a window procedure or a queued call passes through.
#include "Runtime.h"

#include <windows.h>

#include <exception>

namespace platform::detail {

constexpr int kFirstControlId = 1000;
constexpr int kFirstMenuId = 20000;
// Posted to a form to run the work queued by RunAfterLoad.
constexpr UINT kRunAfterLoadMessage = WM_APP + 0x3F00;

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
