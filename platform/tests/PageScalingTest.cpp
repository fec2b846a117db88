// Shrinking pages for the screen: each target pixel averages the source pixels it covers; the zoom
// that fits a page into a view. Natively under the sanitizers, and under Wine.
#include "platform/imaging/PageScaling.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace platform;

namespace {
int Grey(const ImagePage& page, int x, int y) { return page.bits[static_cast<size_t>(y) * page.Stride() + x * 4]; }
}  // namespace

TEST(ShrinkPage, AveragesTheCoveredPixels) {
    // 17 pixels wide (a partial byte at the end): columns 0-7 black, 8-15 checkered, 16 white.
    ImagePage page = ImagePage::Blank(17, 4, 1, 300);
    for (int y = 0; y < 4; ++y) {
        std::uint8_t* row = page.bits.data() + y * page.Stride();
        row[0] = 0x00;
        row[1] = y % 2 ? 0xAA : 0x55;
    }
    const ImagePage small = ShrinkPage(page, 2, 1);
    ASSERT_EQ(small.width, 2);
    ASSERT_EQ(small.height, 1);
    EXPECT_NEAR(Grey(small, 0, 0), 255 / 18, 2);  // columns 0-8: the black byte and one checkered column
    EXPECT_NEAR(Grey(small, 1, 0), 255 * 9 / 16, 20);
    EXPECT_NEAR(small.dpiX, 300.0 * 2 / 17, 0.01);

    // Rows: the upper half black, the lower half white, each half its own target row.
    ImagePage halves = ImagePage::Blank(8, 6, 1, 300);
    for (int y = 0; y < 3; ++y) halves.bits[y * halves.Stride()] = 0x00;
    const ImagePage two = ShrinkPage(halves, 1, 2);
    EXPECT_EQ(Grey(two, 0, 0), 0);
    EXPECT_EQ(Grey(two, 0, 1), 255);

    const ImagePage same = ShrinkPage(page, 100, 100);  // never larger than the page
    EXPECT_EQ(same.width, 17);
    EXPECT_EQ(same.height, 4);
}

TEST(ShrinkPage, EveryTargetPixelIsTheMeanOfItsSourceBlock) {
    // Scattered strokes on bilevel and colour pages; sizes with partial bytes and uneven blocks.
    struct Case {
        int width, height, bitsPerPixel, toWidth, toHeight;
    };
    const Case cases[] = {{61, 47, 1, 7, 5},  {200, 90, 1, 60, 85}, {64, 64, 1, 64, 3},
                          {123, 77, 1, 1, 1}, {45, 33, 32, 8, 9},   {9, 8, 1, 9, 8}};
    for (const Case& c : cases) {
        ImagePage page = ImagePage::Blank(c.width, c.height, c.bitsPerPixel, 300);
        unsigned seed = 12345;
        for (auto& byte : page.bits) {
            seed = seed * 1103515245 + 12345;
            byte &= static_cast<std::uint8_t>(seed >> 16);
        }
        auto brightness = [&](int x, int y) {
            const std::uint8_t* row = page.bits.data() + static_cast<size_t>(y) * page.Stride();
            if (page.Bilevel()) return (row[x / 8] >> (7 - x % 8)) & 1 ? 255 : 0;
            return (row[x * 4] + 2 * row[x * 4 + 1] + row[x * 4 + 2]) / 4;
        };
        const ImagePage small = ShrinkPage(page, c.toWidth, c.toHeight);
        ASSERT_EQ(small.width, c.toWidth);
        ASSERT_EQ(small.height, c.toHeight);
        for (int ty = 0; ty < c.toHeight; ++ty) {
            for (int tx = 0; tx < c.toWidth; ++tx) {
                long long sum = 0, count = 0;
                for (int y = ty * c.height / c.toHeight; y < (ty + 1) * c.height / c.toHeight; ++y)
                    for (int x = 0; x < c.width; ++x)
                        if (x * c.toWidth / c.width == tx) sum += brightness(x, y), ++count;
                ASSERT_EQ(Grey(small, tx, ty), sum / count) << c.width << "x" << c.height << " to " << c.toWidth << "x"
                                                            << c.toHeight << " at " << tx << "," << ty;
            }
        }
    }
}

TEST(FitZoom, TheSideThatFillsTheAreaFirstDecidesAndASideWithoutPixelsNever) {
    struct Case {
        const char* name;
        int areaWidth, areaHeight, pageWidth, pageHeight;
        float expected;
    };
    const Case cases[] = {
        {"the height decides", 400, 300, 400, 600, 50},
        {"the width decides", 200, 300, 400, 100, 50},
        {"a small page grows", 400, 300, 100, 100, 300},
        {"an area without room counts as one pixel", 0, 0, 200, 100, 0.5f},
        {"a page without width: its height decides", 400, 300, 0, 600, 50},
        {"a page without height: its width decides", 400, 300, 800, 0, 50},
        {"a page without pixels stays at its own size", 400, 300, 0, 0, 100},
        {"negative sizes count as none", 400, 300, -5, -5, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const float zoom = FitZoom(c.areaWidth, c.areaHeight, c.pageWidth, c.pageHeight);
        EXPECT_TRUE(std::isfinite(zoom));
        EXPECT_FLOAT_EQ(zoom, c.expected);
    }
}
