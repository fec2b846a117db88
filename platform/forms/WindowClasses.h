#pragma once
// The renderer: turns one row of a form's control table into a child window.
#include "FormLayout.h"

#include <windows.h>

#include <string>

namespace platform {

inline constexpr const wchar_t* kFormClass = L"PandrelForm";
inline constexpr const wchar_t* kContainerClass = L"PandrelContainer";

void RegisterWindowClasses(WNDPROC formProc);

// The dialog font of all forms, and the symbol font for arrow captions.
HFONT DefaultFont();
HFONT FontOfSize(int points);
HFONT SymbolFont();
// Fonts live as long as the program; each distinct one is created once.
HFONT FontOf(const std::wstring& face, int points, bool bold, bool italic, bool underline);

// Creates the control's window inside parent; firstOption starts a new group of option buttons.
HWND CreateControlWindow(const ControlLayout& row, HWND parent, int id, float tppX, float tppY, bool firstOption);

}  // namespace platform
