#include "free-space-monitor/core/SpaceText.h"
#include "free-space-monitor/core/Texts.h"

#include <gtest/gtest.h>

using namespace kondra;

namespace {
constexpr std::uint64_t KB = 1ull << 10, MB = 1ull << 20, GB = 1ull << 30, TB = 1ull << 40;
}

TEST(SpaceText, FreeSpaceTips) {
    struct Case {
        std::uint64_t freeBytes, totalBytes;
        wchar_t separator;
        const wchar_t* tip;
    };
    const Case cases[] = {
        {GB + GB / 2, 10 * GB, L',', L"Rest auf C: 1,5 GB (15%)"},
        {GB + GB / 2, 10 * GB, L'.', L"Rest auf C: 1.5 GB (15%)"},
        {0, 10 * GB, L',', L"Rest auf C: 0,0 Byte (0%)"},
        {1023, 4096, L',', L"Rest auf C: 1023,0 Byte (25%)"},
        {1024, 4096, L',', L"Rest auf C: 1,0 KB (25%)"},
        {1280, 1280, L',', L"Rest auf C: 1,3 KB (100%)"},        // 1.25: a half rounds up
        {MB - 1, 2 * MB, L',', L"Rest auf C: 1024,0 KB (50%)"},  // the rung goes by the bytes
        {MB, 2 * MB, L',', L"Rest auf C: 1,0 MB (50%)"},
        {GB - 1, 4 * GB, L',', L"Rest auf C: 1024,0 MB (25%)"},
        {GB, 4 * GB, L',', L"Rest auf C: 1,0 GB (25%)"},
        {5 * GB, 8 * GB, L',', L"Rest auf C: 5,0 GB (63%)"},  // 62.5 % shows as 63
        {TB - 1, 2 * TB, L',', L"Rest auf C: 1024,0 GB (50%)"},
        {TB, 2 * TB, L',', L"Rest auf C: 1,0 TB (50%)"},
        {1536 * TB, 2048 * TB, L',', L"Rest auf C: 1536,0 TB (75%)"},
        {199, 100000, L',', L"Rest auf C: 199,0 Byte (0%)"},  // 0.199 % shows as 0
        {500, 100000, L',', L"Rest auf C: 500,0 Byte (1%)"},  // 0.5 % shows as 1
        {12345, 0, L',', L"Rest auf C: 12,1 KB (0%)"},        // a drive without a size
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.freeBytes << " of " << c.totalBytes);
        EXPECT_EQ(FreeSpaceTip(L'C', c.freeBytes, c.totalBytes, c.separator), c.tip);
    }
    EXPECT_EQ(FreeSpaceTip(L'Z', 2048, 4096, L','), L"Rest auf Z: 2,0 KB (50%)");
    EXPECT_EQ(ReadErrorTip(L'A'), L"Fehler: Von A: kann nicht gelesen werden.");
}

TEST(SpaceText, FillLevelRounding) {
    struct Case {
        std::uint64_t freeBytes, totalBytes;
        int level;
    };
    const Case cases[] = {
        {100, 100, 0},    // nothing used
        {0, 100, 27},     // full
        {50, 100, 14},    // 13.5 to the even 14
        {53, 54, 0},      // 0.5 to the even 0
        {51, 54, 2},      // 1.5 to 2
        {49, 54, 2},      // 2.5 to the even 2
        {47, 54, 4},      // 3.5 to the even 4
        {1000, 1080, 2},  // 2.0
        {1000, 1081, 2},  // 2.02
        {5399, 5400, 0},  // 0.005
        {1, 5400, 27},    // 26.995
        {10 * GB, 10 * GB + 1, 0},
        {0, 0, 27},            // a drive that reports no size counts as full
        {200, 100, 0},         // more free than its size: empty
        {3 * TB, 8 * TB, 17},  // 16.875, far beyond 32 bits
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.freeBytes << " of " << c.totalBytes);
        EXPECT_EQ(FillLevel(c.freeBytes, c.totalBytes), c.level);
    }
}
