#pragma once
// Arrow pictures for the move buttons: the symbol font's arrows are missing on some systems
// (Wine's Wingdings has no characters 241 and 242), so the buttons get drawn arrows.
#include <windows.h>

namespace pilko {

// Puts an arrow icon on a push button; the button draws it grayed while disabled.
void SetArrowPicture(HWND button, bool up);

}  // namespace pilko
