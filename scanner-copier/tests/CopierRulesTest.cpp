// The stored options and the window's sizing rules.
#include "scanner-copier/core/CopierLayout.h"
#include "scanner-copier/core/CopierSettings.h"
#include "scanner-copier/core/CopyCounter.h"

#include <gtest/gtest.h>

namespace skovel {
namespace {

TEST(CopierSettings, StoredBoxValuesOrTheirDefaults) {
    struct Case {
        const wchar_t* stored;
        int fallback, expected;
    };
    const Case cases[] = {
        {L"0", 1, 0},  {L"1", 0, 1},  {L" 1 ", 0, 1}, {L"", 1, 1},   {L"", 0, 0},
        {L"ja", 1, 1}, {L"1x", 0, 0}, {L"2", 0, 0},   {L"-1", 1, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BoxValueFromSetting(c.stored, c.fallback), c.expected) << "stored \"" << c.stored << "\"";
    EXPECT_EQ(SettingFromBoxValue(1), L"1");
    EXPECT_EQ(kShowSpecificSetup.fallback, 1);
    EXPECT_EQ(kAskBeforePrint.fallback, 0);
    EXPECT_EQ(kShowSpecificSetupFirstPage.fallback, 0);
}

TEST(CopyCounter, TwoDigits) {
    EXPECT_EQ(CounterText(1), L"01");
    EXPECT_EQ(CounterText(9), L"09");
    EXPECT_EQ(CounterText(10), L"10");
    EXPECT_EQ(CounterText(99), L"99");
    EXPECT_EQ(ClampCopies(150), 99);
    EXPECT_EQ(ClampCopies(0), 1);
}

TEST(CopierLayout, ASmallWindowIsEnlargedToTheMinimum) {
    const Size button{1500, 1500};
    const Size enlarged = EnforceMinimumSize({3000, 2000}, button);
    EXPECT_FLOAT_EQ(enlarged.width, 4200);
    EXPECT_FLOAT_EQ(enlarged.height, 3600);
    const Size kept = EnforceMinimumSize({9000, 7000}, button);
    EXPECT_FLOAT_EQ(kept.width, 9000);
    EXPECT_FLOAT_EQ(kept.height, 7000);
    // Rounded to a whole number, halves to even: 2.4 x 1245 = 2988, 2.8 x 1245 = 3486.
    const Size odd = EnforceMinimumSize({0, 0}, {1245, 1245});
    EXPECT_FLOAT_EQ(odd.width, 3486);
    EXPECT_FLOAT_EQ(odd.height, 2988);
}

TEST(CopierLayout, TheCopierPageKeepsTheButtonInTheCornerAndTheCounterAboveIt) {
    const Box strip = PlaceTabStrip({8000, 6000});
    EXPECT_FLOAT_EQ(strip.left, 60);
    EXPECT_FLOAT_EQ(strip.width, 7880);
    EXPECT_FLOAT_EQ(strip.height, 5880);

    const CopierPage page = PlaceCopierPage({7800, 5400}, {1500, 1500}, 700);
    EXPECT_FLOAT_EQ(page.button.left, 7800 - 1500 - 60);
    EXPECT_FLOAT_EQ(page.button.top, 5400 - 1500 - 60);
    EXPECT_TRUE(page.counterVisible);
    EXPECT_FLOAT_EQ(page.counter.left, page.button.left);
    EXPECT_FLOAT_EQ(page.counter.width, 1500);
    EXPECT_FLOAT_EQ(page.counter.top, 60);
    EXPECT_FLOAT_EQ(page.viewFrame.width, page.button.left - 180);
    EXPECT_FLOAT_EQ(page.viewFrame.height, 5400 - 120);
    EXPECT_FLOAT_EQ(page.helpText.width, 7800 - 120);
}

TEST(CopierLayout, ALowWindowHidesTheCounterRatherThanOverlapTheButton) {
    // Button top 2100 - 1500 - 60 = 540: a counter of 420 plus 120 no longer fits below it.
    EXPECT_FALSE(PlaceCopierPage({5000, 2100}, {1500, 1500}, 420).counterVisible);
    EXPECT_TRUE(PlaceCopierPage({5000, 2101}, {1500, 1500}, 420).counterVisible);
    const CopierPage tiny = PlaceCopierPage({100, 100}, {1500, 1500}, 420);
    EXPECT_GE(tiny.viewFrame.width, 0);
    EXPECT_GE(tiny.viewFrame.height, 0);
}

TEST(CopierLayout, PanelsAreCentredWithoutRounding) {
    const Box box = CentreIn({7001, 5000}, {4000, 2999});
    EXPECT_FLOAT_EQ(box.left, 1500.5f);
    EXPECT_FLOAT_EQ(box.top, 1000.5f);
}

}  // namespace
}  // namespace skovel
