#include "platform/testing/ImagingTestPages.h"

namespace platform::testkit {

ImagePage MarkedPage(int width, int height) {
    ImagePage page = ImagePage::Blank(width, height, 1, 300);
    for (int y = height / 3; y < height / 3 + 8 && y < height; ++y)
        for (int x = 0; x < width; ++x)
            page.bits[static_cast<size_t>(y) * page.Stride() + x / 8] &= static_cast<std::uint8_t>(~(0x80 >> (x % 8)));
    return page;
}

}  // namespace platform::testkit
