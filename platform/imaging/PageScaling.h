#pragma once
// Shrinks a page for the screen: every target pixel is the average of the source pixels it
// covers, so a bilevel page keeps thin strokes as grey instead of dropping them.
#include "platform/imaging/ImagePage.h"

namespace platform {

// A colour page of width x height (both at least 1, at most the page's own size).
ImagePage ShrinkPage(const ImagePage& page, int width, int height);

}  // namespace platform
