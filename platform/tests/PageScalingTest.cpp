// Shrinking pages for the screen: each target pixel averages the source pixels it covers.
#include "PageScaling.h"

#include <gtest/gtest.h>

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

    const ImagePage same = ShrinkPage(page, 100, 100);  // never larger than the page
    EXPECT_EQ(same.width, 17);
    EXPECT_EQ(same.height, 4);
}
