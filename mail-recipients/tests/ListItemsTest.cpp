#include "mail-recipients/core/ListItems.h"
#include "toolbox/core/Blanks.h"

#include <gtest/gtest.h>

using namespace brevix;

namespace {
const std::wstring kPush(kPushBlanks, L' ');
}

TEST(ListItems, FieldsOfRecipientAndClientItems) {
    const std::wstring recipient = RecipientItem({L"Anna Maier", L"anna@x.de", L"Zeile 1\r\nZeile 2"});
    EXPECT_EQ(recipient, L"Anna Maier" + kPush +
                             L"\x01"
                             L"anna@x.de\x02"
                             L"Zeile 1\r\nZeile 2");
    const std::wstring client = ClientItem({L"Mailer", L"Neue Nachricht", L"{Name}~", L"n"});
    EXPECT_EQ(client, L"Mailer" + kPush +
                          L"\x01"
                          L"Neue Nachricht\x02{Name}~\x03n");

    struct Case {
        std::wstring item;
        int n;
        const wchar_t* field;
    };
    const Case cases[] = {
        {recipient, 0, L"Anna Maier"},
        {recipient, 1, L"anna@x.de"},
        {recipient, 2, L"Zeile 1\r\nZeile 2"},
        {client, 0, L"Mailer"},
        {client, 1, L"Neue Nachricht"},
        {client, 2, L"{Name}~"},
        {client, 3, L"n"},
        {L"  a  \x01  b  \x02  c  ", 1, L"b"},
        {L"  a  \x01  b  \x02  c  ", 2, L"c"},
        {L"ohne Felder", 1, L"ohne Felder"},  // no separator: the field starts at the beginning
        {L"x\x01y", 2, L"x\x01y"},
        {L"", 0, L""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GetListField(c.item, c.n), c.field) << "field " << c.n << " of " << c.item.size();
}

TEST(ListItems, CleaningKeepsRecordsFromShifting) {
    EXPECT_EQ(CleanSingleLine(L"a\r\nb\x01"
                              L"c\x02"
                              L"d\x03"
                              L"e\nf\rg"),
              L"abcdefg");
    EXPECT_EQ(CleanNotes(L"a\r\nb\x01"
                         L"c\x03"),
              L"a\r\nbc");
    // Code 4 ends a client's notes when the item is read: typed or pasted, it goes too.
    EXPECT_EQ(CleanNotes(L"erste Zeile\x04zweiter Teil"), L"erste Zeilezweiter Teil");
    EXPECT_EQ(CleanSingleLine(L"a\x04"
                              L"b"),
              L"ab");
    EXPECT_EQ(toolbox::TrimBlanks(L"  a b  "), L"a b");
    EXPECT_EQ(toolbox::TrimBlanks(L"   "), L"");
}

TEST(ListItems, RemovalGoesFromTheLastSelectedDown) {
    EXPECT_EQ(RemovalOrder({true, false, true, true}), (std::vector<int>{3, 2, 0}));
    EXPECT_TRUE(RemovalOrder({false, false}).empty());
}
