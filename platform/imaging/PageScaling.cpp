#include "PageScaling.h"

#include <algorithm>
#include <vector>

namespace platform {

namespace {
// The brightness (0 to 255) of a source pixel.
inline int Brightness(const ImagePage& page, const std::uint8_t* row, int x) {
    if (page.Bilevel()) return (row[x >> 3] >> (7 - (x & 7))) & 1 ? 255 : 0;
    const std::uint8_t* p = row + x * 4;
    return (p[0] + 2 * p[1] + p[2]) / 4;
}
}  // namespace

ImagePage ShrinkPage(const ImagePage& page, int width, int height) {
    width = std::clamp(width, 1, std::max(1, page.width));
    height = std::clamp(height, 1, std::max(1, page.height));
    // The target column of every source column, once.
    std::vector<int> column(page.width);
    for (int x = 0; x < page.width; ++x) column[x] = static_cast<int>(static_cast<long long>(x) * width / page.width);
    std::vector<int> sums(width), counts(width);
    ImagePage out = ImagePage::Blank(width, height, 32, page.dpiX * width / page.width);
    out.dpiY = page.dpiY * height / page.height;
    int sourceY = 0;
    for (int y = 0; y < height; ++y) {
        const int sourceEnd = static_cast<int>(static_cast<long long>(y + 1) * page.height / height);
        std::fill(sums.begin(), sums.end(), 0);
        std::fill(counts.begin(), counts.end(), 0);
        for (; sourceY < std::max(sourceEnd, sourceY + 1) && sourceY < page.height; ++sourceY) {
            const std::uint8_t* row = page.bits.data() + static_cast<size_t>(sourceY) * page.Stride();
            if (page.Bilevel()) {
                // Whole bytes of white are counted at once; most of a scanned page is white.
                for (int x = 0; x < page.width;) {
                    if ((x & 7) == 0 && x + 8 <= page.width && column[x] == column[x + 7] && (row[x >> 3] == 0xFF || row[x >> 3] == 0)) {
                        sums[column[x]] += row[x >> 3] ? 8 * 255 : 0;
                        counts[column[x]] += 8;
                        x += 8;
                        continue;
                    }
                    sums[column[x]] += Brightness(page, row, x);
                    ++counts[column[x]];
                    ++x;
                }
            } else {
                for (int x = 0; x < page.width; ++x) {
                    sums[column[x]] += Brightness(page, row, x);
                    ++counts[column[x]];
                }
            }
        }
        std::uint8_t* target = out.bits.data() + static_cast<size_t>(y) * out.Stride();
        for (int x = 0; x < width; ++x) {
            const auto grey = static_cast<std::uint8_t>(counts[x] ? sums[x] / counts[x] : 255);
            target[x * 4] = target[x * 4 + 1] = target[x * 4 + 2] = grey;
            target[x * 4 + 3] = 0;
        }
    }
    return out;
}

}  // namespace platform
