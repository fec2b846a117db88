#pragma once
// Drawn pictures for buttons. The move buttons get arrows: the symbol font's arrows are missing
// on some systems (Wine's Wingdings has no characters 241 and 242). The mask's clear button
// gets a small cross beside its caption.
#include "platform/forms/Controls.h"

#include <windows.h>

namespace pilko {

// Puts an arrow icon on a push button; the button draws it grayed while disabled.
void SetArrowPicture(const platform::Button& button, bool up);

// Shows a small red cross before the button's caption. A push button shows either its text or
// an image, so both are drawn into one bitmap; the caption stays the window's text, which
// keeps its access key.
void SetClearPicture(const platform::Button& button);

}  // namespace pilko
