#include "mail-recipients/core/ListRules.h"
#include "mail-recipients/core/Options.h"

#include <gtest/gtest.h>

using namespace brevix;

TEST(Options, NumbersAreReadByTheirLeadingPart) {
    const std::pair<const wchar_t*, double> cases[] = {
        {L"", 0},
        {L"abc", 0},
        {L"120", 120},
        {L"  -1", -1},
        {L"2.5x", 2.5},
        {L"7 8", 7},
        {L"+3", 3},
        {L"-", 0},
        // Only ASCII digits count; the Windows runtime's iswdigit passes "٥", and "1٥5" would become 1e5.
        {L"1\u06655", 1},
        {L"\u00B3", 0},
        {L"2\u00B2", 2},
    };
    for (const auto& [text, value] : cases) EXPECT_EQ(OptionNumber(text), value) << text;
    EXPECT_EQ(OptionText(1234.5f), L"1234");
    EXPECT_EQ(OptionText(-1), L"-1");
}

TEST(Options, StoredPositionOrCentred) {
    struct Case {
        double x, y;
        bool kept;
    };
    // Screen 19200 x 14400 twips, window 6000 x 4000.
    const Case cases[] = {
        {1, 1, true},        {0, 500, false},     {500, 0, false},  {13200, 10400, true},
        {13201, 500, false}, {500, 10401, false}, {-5, 500, false}, {0.5, 500, false},
    };
    for (const auto& c : cases) {
        const auto p = StoredPosition(c.x, c.y, 19200, 14400, 6000, 4000);
        EXPECT_EQ(p.has_value(), c.kept) << c.x << "," << c.y;
        if (p) {
            EXPECT_EQ(p->left, c.x);
        }
    }
}

TEST(Options, AlwaysOnTopAndClientIndex) {
    const std::pair<double, int> onTop[] = {{0, 0}, {1, 1}, {-1, 0}, {2, 0}, {0.5, 0}, {0.6, 1}};
    for (const auto& [stored, state] : onTop) EXPECT_EQ(AlwaysOnTopState(stored), state) << stored;

    struct Case {
        double stored;
        int count, index;
    };
    const Case clients[] = {{0, 3, 0},   {2, 3, 2},   {3, 3, 0},  {-1, 3, 0},
                            {1.5, 3, 2}, {0.5, 3, 0}, {0, 0, -1}, {-1, 0, -1}};
    for (const auto& c : clients) EXPECT_EQ(StartClient(c.stored, c.count), c.index) << c.stored << " of " << c.count;
}

TEST(ListRules, TransferButtonAndPopupItems) {
    EXPECT_FALSE(TransferEnabled({.clientCurrent = true, .recipientCount = 3, .recipientsSelected = 0}));
    EXPECT_FALSE(TransferEnabled({.clientCurrent = false, .recipientCount = 3, .recipientsSelected = 2}));
    EXPECT_TRUE(TransferEnabled({.clientCurrent = true, .recipientCount = 3, .recipientsSelected = 1}));

    const ListState emptyClients{
        .clientCurrent = false, .recipientCount = 2, .recipientsSelected = 0, .recipientCurrent = false};
    EXPECT_FALSE(PopupItemsFor(kFromClients, emptyClients).change);
    EXPECT_FALSE(PopupItemsFor(kFromClients, emptyClients).remove);
    // Recipients: delete needs only an item in the list, change a current one.
    EXPECT_FALSE(PopupItemsFor(kFromRecipients, emptyClients).change);
    EXPECT_TRUE(PopupItemsFor(kFromRecipients, emptyClients).remove);
    const ListState current{
        .clientCurrent = true, .recipientCount = 1, .recipientsSelected = 1, .recipientCurrent = true};
    EXPECT_TRUE(PopupItemsFor(kFromRecipients, current).change);
    EXPECT_TRUE(PopupItemsFor(kFromClients, current).remove);
}
