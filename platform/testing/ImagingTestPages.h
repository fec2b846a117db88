#pragma once
// Pages for the imaging tests: bilevel pages told apart by their width.
#include "platform/imaging/ImagePage.h"

namespace platform::testkit {

// A bilevel 300 dpi page of the given width, 140 pixels high, with a black bar across it.
ImagePage MarkedPage(int width, int height = 140);

}  // namespace platform::testkit
