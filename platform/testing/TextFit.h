#pragma once
// Finds the texts a window shows cut: each measured with its control's font against the room
// the control gives it.
#include <windows.h>

#include <string>
#include <vector>

namespace platform::testkit {

// One line per text that does not fit, naming the control, the text and both widths in pixels:
// labels (every line within the label), buttons, check and option boxes, frame captions, every
// entry of a combo box, status bar panels, and list views (the visible columns within the list
// with room for a scroll bar, and each header). The contents of text boxes and lists are the
// user's and are left out.
// An empty list: everything fits.
std::vector<std::wstring> CutTexts(HWND window);

}  // namespace platform::testkit
