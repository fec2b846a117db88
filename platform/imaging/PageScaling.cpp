#include "platform/imaging/PageScaling.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <utility>
#include <vector>

namespace platform {

namespace {
// The brightness (0 to 255) of a pixel of a colour row.
inline int Brightness(const std::uint8_t* row, int x) {
    const std::uint8_t* p = row + x * 4;
    return (p[0] + 2 * p[1] + p[2]) / 4;
}

// Set bits of each byte value (a table: the processor's own count is not in the base x86-64 set).
constexpr auto kBitsOf = [] {
    std::array<std::uint8_t, 256> bits{};
    for (int value = 0; value < 256; ++value)
        bits[value] = static_cast<std::uint8_t>(std::popcount(static_cast<unsigned>(value)));
    return bits;
}();

// White pixels of a bilevel row left of pixel x, from the white pixels before each byte.
inline int WhitesBefore(const std::vector<int>& beforeByte, const std::uint8_t* row, int x) {
    const int partial = x & 7;
    if (partial == 0) return beforeByte[x >> 3];
    return beforeByte[x >> 3] + kBitsOf[row[x >> 3] & (0xFF00 >> partial) & 0xFF];
}
}  // namespace

float FitZoom(int areaWidth, int areaHeight, int pageWidth, int pageHeight) {
    constexpr float kOwnSize = 100;
    float zoom = kOwnSize;
    bool bounded = false;
    for (const auto& [area, page] : {std::pair{areaWidth, pageWidth}, std::pair{areaHeight, pageHeight}}) {
        if (page <= 0) continue;
        const float fits = kOwnSize * static_cast<float>(std::max(1, area)) / static_cast<float>(page);
        zoom = bounded ? std::min(zoom, fits) : fits;
        bounded = true;
    }
    return zoom;
}

ImagePage ShrinkPage(const ImagePage& page, int width, int height) {
    width = std::clamp(width, 1, std::max(1, page.width));
    height = std::clamp(height, 1, std::max(1, page.height));
    // Target column c covers the source columns from first[c] up to first[c + 1].
    std::vector<int> first(width + 1);
    for (int c = 0; c <= width; ++c)
        first[c] = static_cast<int>((static_cast<long long>(c) * page.width + width - 1) / width);
    // Per target column: the sum of brightness (bilevel: the white pixels) and the pixels summed.
    std::vector<long long> sums(width);
    std::vector<int> counts(width);
    std::vector<int> beforeByte(page.Stride() + 1);
    ImagePage out = ImagePage::Blank(width, height, 32, page.dpiX * width / page.width);
    out.dpiY = page.dpiY * height / page.height;
    int sourceY = 0;
    for (int y = 0; y < height; ++y) {
        // At least one source row for each target row.
        const int sourceEnd = std::min(
            page.height, std::max(sourceY + 1, static_cast<int>(static_cast<long long>(y + 1) * page.height / height)));
        std::fill(sums.begin(), sums.end(), 0);
        std::fill(counts.begin(), counts.end(), 0);
        for (; sourceY < sourceEnd; ++sourceY) {
            const std::uint8_t* row = page.bits.data() + static_cast<size_t>(sourceY) * page.Stride();
            if (page.Bilevel()) {
                // Counting set bits a byte at a time; most of a scanned page is white.
                for (int i = 0; i < page.Stride(); ++i) beforeByte[i + 1] = beforeByte[i] + kBitsOf[row[i]];
                int whitesLeft = 0;
                for (int c = 0; c < width; ++c) {
                    const int whitesRight = WhitesBefore(beforeByte, row, first[c + 1]);
                    sums[c] += whitesRight - whitesLeft;
                    counts[c] += first[c + 1] - first[c];
                    whitesLeft = whitesRight;
                }
            } else {
                for (int c = 0; c < width; ++c) {
                    for (int x = first[c]; x < first[c + 1]; ++x) sums[c] += Brightness(row, x);
                    counts[c] += first[c + 1] - first[c];
                }
            }
        }
        std::uint8_t* target = out.bits.data() + static_cast<size_t>(y) * out.Stride();
        for (int x = 0; x < width; ++x) {
            const long long sum = page.Bilevel() ? 255 * sums[x] : sums[x];
            const auto grey = static_cast<std::uint8_t>(counts[x] ? sum / counts[x] : 255);
            target[x * 4] = target[x * 4 + 1] = target[x * 4 + 2] = grey;
            target[x * 4 + 3] = 0;
        }
    }
    return out;
}

}  // namespace platform
