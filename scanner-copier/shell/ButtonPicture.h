#pragma once
// The picture on the start button: a sheet of paper coming out of a copier.
#include <windows.h>

namespace skovel {

// A bitmap of size x size pixels; the caller deletes it.
HBITMAP DrawCopierPicture(int size);

}  // namespace skovel
