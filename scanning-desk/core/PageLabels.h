#pragma once
// The page count under the thumbnails and the title of the current-page frame.
#include <string>

namespace dubrin {

// Empty for no page, "1 Seite", "2 Seiten", ...
std::wstring CountLabel(int pages);
// "Aktuelle Seite: 3"
std::wstring FrameTitle(int currentPage);

}  // namespace dubrin
