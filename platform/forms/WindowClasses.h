#pragma once
// The window classes of forms and containers (frames, picture boxes) and the fonts of all forms.

#include <windows.h>

#include <string>

namespace platform {

inline constexpr const wchar_t* kFormClass = L"PandrelForm";
inline constexpr const wchar_t* kContainerClass = L"PandrelContainer";

void RegisterWindowClasses(WNDPROC formProc);

// The dialog font of all forms.
HFONT DefaultFont();
HFONT FontOfSize(int points);
// Fonts live as long as the program; each distinct one is created once.
HFONT FontOf(const std::wstring& face, int points, bool bold, bool italic, bool underline);

}  // namespace platform
