#include "free-space-monitor/core/IconArt.h"
#include "free-space-monitor/core/SpaceText.h"
#include "free-space-monitor/core/TrayNotify.h"
#include "toolbox/core/TrayClicks.h"

#include <gtest/gtest.h>

using namespace kondra;

namespace {
int Count(const IconCells& cells, Paint paint) {
    int n = 0;
    for (const auto& row : cells)
        for (Paint p : row) n += p == paint;
    return n;
}
}  // namespace

TEST(IconArt, LevelIconsShowTheUsedColumnsInRed) {
    const int barRows = Count(DrawIconCells(0), Paint::Green) / kFullLevel;
    ASSERT_GT(barRows, 0);
    for (int level = 0; level <= kFullLevel; ++level) {
        SCOPED_TRACE(level);
        const IconCells cells = DrawIconCells(level);
        EXPECT_EQ(Count(cells, Paint::Red), level * barRows);
        EXPECT_EQ(Count(cells, Paint::Green), (kFullLevel - level) * barRows);
        EXPECT_GT(Count(cells, Paint::Body), 0);  // the drive below the bar
    }
    const IconCells alarm = DrawIconCells(kAlarmImage);
    EXPECT_GT(Count(alarm, Paint::Yellow), 100);
    EXPECT_EQ(Count(alarm, Paint::Red) + Count(alarm, Paint::Green), 0);
    const IconCells drive = DrawIconCells(kDriveImage);
    EXPECT_GT(Count(drive, Paint::Body), 100);
    EXPECT_EQ(Count(drive, Paint::Red) + Count(drive, Paint::Green) + Count(drive, Paint::Yellow), 0);
}

TEST(TrayNotify, MouseMessagesAndTheirActions) {
    struct Case {
        long message;
        IconAction action;
    };
    const Case cases[] = {
        {toolbox::kTrayLeftDown, IconAction::None},  // a single click, or a double-click's first half
        {toolbox::kTrayLeftUp, IconAction::None},
        {toolbox::kTrayLeftDblClk, IconAction::OpenInExplorer},
        {toolbox::kTrayRightDown, IconAction::ShowMenu},  // at once, without waiting
        {toolbox::kTrayRightUp, IconAction::None},
        {toolbox::kTrayRightDblClk, IconAction::None},  // the menu opened on the first button-down
        {512, IconAction::None},                        // a move
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        EXPECT_EQ(ActionForMouseMessage(c.message), c.action);
    }
    EXPECT_EQ(ExplorerCommandLine(3), L"explorer C:");
    EXPECT_EQ(ExplorerCommandLine(26), L"explorer Z:");
}
