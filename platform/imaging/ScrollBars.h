#pragma once
// The scroll bars of the imaging layer's windows: one position in pixels per bar.
#include <windows.h>

namespace platform {

// Sets position to what a scroll request (WM_HSCROLL/WM_VSCROLL) asks for: a line is 20
// pixels, a page the bar's page. False for a request that does not move (the end of a drag).
bool FollowScrollRequest(HWND window, int bar, int request, int& position);
// A bar over content of total pixels, page pixels seen at once, at that position.
void SetScrollBar(HWND window, int bar, int total, int page, int position);

}  // namespace platform
