#pragma once
// One page of an image file in memory: a top-down device-independent bitmap, either bilevel
// (1 bit per pixel, bit set = white) or colour (32 bits per pixel, blue-green-red-unused).
#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform {

struct ImagePage {
    int width = 0;
    int height = 0;
    int bitsPerPixel = 1;  // 1 or 32
    double dpiX = 300;
    double dpiY = 300;
    std::vector<std::uint8_t> bits;  // rows top-down, each Stride() bytes

    bool Bilevel() const { return bitsPerPixel == 1; }
    int Stride() const { return ((width * bitsPerPixel + 31) / 32) * 4; }
    bool Empty() const { return width <= 0 || height <= 0; }

    // A blank page (white) of the given size.
    static ImagePage Blank(int width, int height, int bitsPerPixel, double dpi) {
        ImagePage page;
        page.width = width;
        page.height = height;
        page.bitsPerPixel = bitsPerPixel;
        page.dpiX = page.dpiY = dpi;
        page.bits.assign(static_cast<std::size_t>(page.Stride()) * height, 0xFF);
        return page;
    }
};

}  // namespace platform
