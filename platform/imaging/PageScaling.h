#pragma once
// Pages for the screen: the zoom that fits a page into a view, and shrinking: every target pixel
// is the average of the source pixels it covers, so a bilevel page keeps thin strokes as grey
// instead of dropping them. Plain C++, built natively too.
#include "platform/imaging/ImagePage.h"

namespace platform {

// The zoom in percent at which the whole page fits into the area (pixels; an area without room
// counts as one pixel). A side of the page without pixels sets no bound; a page without any
// is shown at its own size, 100 %.
float FitZoom(int areaWidth, int areaHeight, int pageWidth, int pageHeight);

// A colour page of width x height (both at least 1, at most the page's own size).
ImagePage ShrinkPage(const ImagePage& page, int width, int height);

}  // namespace platform
