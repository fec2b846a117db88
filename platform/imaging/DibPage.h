#pragma once
// Conversions between a page and the packed device-independent bitmap (header, colour table,
// bottom-up rows) in global memory that a TWAIN native transfer hands over.
#include "platform/imaging/ImagePage.h"

#include <windows.h>

namespace platform {

// Reads 1, 8, 24 and 32 bits per pixel; a 1-bit bitmap stays bilevel.
// Raises ImagingError for anything else.
ImagePage PageFromDib(HANDLE dib);
// A new global block the receiver frees with GlobalFree.
HANDLE DibFromPage(const ImagePage& page);

}  // namespace platform
