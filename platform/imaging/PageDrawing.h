#pragma once
// Draws a page into any device context (screen or printer), stretched to a rectangle.
#include "platform/imaging/ImagePage.h"

#include <windows.h>

namespace platform {

// Returns false when the device refused the drawing.
bool DrawPage(HDC dc, const ImagePage& page, int left, int top, int width, int height);

}  // namespace platform
