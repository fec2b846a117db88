#pragma once
// Pages and folders for the imaging tests: bilevel pages told apart by their width, and a
// temporary folder that is removed with everything in it.
#include "ImagePage.h"

#include <string>

namespace platform::testkit {

// A bilevel 300 dpi page of the given width, 140 pixels high, with a black bar across it.
ImagePage MarkedPage(int width, int height = 140);

class TempImageFolder {
public:
    TempImageFolder();
    ~TempImageFolder();
    TempImageFolder(const TempImageFolder&) = delete;
    TempImageFolder& operator=(const TempImageFolder&) = delete;
    const std::wstring& Folder() const { return folder_; }
    std::wstring Path(const std::wstring& name) const { return folder_ + L"\\" + name; }

private:
    std::wstring folder_;
};

}  // namespace platform::testkit
