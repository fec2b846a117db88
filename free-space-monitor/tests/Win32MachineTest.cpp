#include "free-space-monitor/shell/Machine.h"
#include "platform/system/Drives.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>

using namespace kondra;

namespace {
constexpr int C = 3;

// A drive letter the test prefix does not map.
int MissingDrive() {
    for (int drive = 26; drive >= 4; --drive)
        if (!platform::TypeOfDrive({DriveLetter(drive), L':', L'\\'})) return drive;
    return 0;
}
}  // namespace

TEST(Win32Machine, MeasuresWithBothFunctionsInSixtyFourBits) {
    Win32Machine machine;
    ASSERT_TRUE(machine.GetDiskFreeSpaceExSupported());
    machine.UseExtendedFunction(true);
    const std::optional<DiskSpace> extended = machine.Measure(C);
    ASSERT_TRUE(extended);
    EXPECT_GT(extended->totalBytes, 0u);
    EXPECT_LE(extended->freeBytes, extended->totalBytes);

    // The cluster count gives the same sizes, also beyond 4 GB.
    machine.UseExtendedFunction(false);
    const std::optional<DiskSpace> clusters = machine.Measure(C);
    ASSERT_TRUE(clusters);
    EXPECT_EQ(clusters->totalBytes, extended->totalBytes);
    const auto tolerance = extended->totalBytes / 100;  // the free space may move meanwhile
    EXPECT_LE(std::max(clusters->freeBytes, extended->freeBytes) - std::min(clusters->freeBytes, extended->freeBytes),
              tolerance);

    const int missing = MissingDrive();
    ASSERT_NE(missing, 0);
    EXPECT_FALSE(machine.Measure(missing));
    machine.UseExtendedFunction(true);
    EXPECT_FALSE(machine.Measure(missing));
}

TEST(Win32Machine, DriveTextsInDriveOrder) {
    Win32Machine machine;
    const std::vector<std::wstring> texts = machine.DriveTexts();
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts[0].substr(0, 2), L"c:");
    EXPECT_TRUE(std::is_sorted(texts.begin(), texts.end()));
}

TEST(Win32Machine, DecimalSeparatorIsTheUsersChoice) {
    wchar_t saved[8] = {};
    ASSERT_GT(GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, saved, 8), 0);
    Win32Machine machine;
    for (const wchar_t* choice : {L",", L"."}) {
        ASSERT_TRUE(SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, choice));
        EXPECT_EQ(machine.DecimalSeparator(), choice[0]);
    }
    SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, saved);
}
