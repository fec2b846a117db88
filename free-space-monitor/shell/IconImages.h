#pragma once
// The thirty tray pictures as icons, drawn when the program starts.
#include "free-space-monitor/core/SpaceText.h"

#include <windows.h>

#include <array>

namespace kondra {

class IconImages {
public:
    IconImages();
    ~IconImages();
    IconImages(const IconImages&) = delete;
    IconImages& operator=(const IconImages&) = delete;

    HICON Image1(int index) const { return icons_[index]; }

private:
    std::array<HICON, kImageCount> icons_{};
};

}  // namespace kondra
