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

// The dialogs' boxes become records: one-line values lose line breaks, every value the
// separators and the blanks at both ends; a box the dialog lacks is an empty value.
TEST(ListItems, DialogValuesBecomeCleanTrimmedRecords) {
    struct RecipientCase {
        std::vector<std::wstring> boxes;
        Recipient record;
    };
    const RecipientCase recipients[] = {
        {{L"  Adler  ", L" a@\r\nx.de ", L" Notiz\r\nzwei "}, {L"Adler", L"a@x.de", L"Notiz\r\nzwei"}},
        {{L"Maier, Anna", L"anna@x.de", L""}, {L"Maier, Anna", L"anna@x.de", L""}},
        {{L" a\x01 b ", L"\x02", L"\x03n\x04 "}, {L"a b", L"", L"n"}},
        {{L" \r\n ", L"\t", L" \r\n "}, {L"", L"\t", L"\r\n"}},  // only blanks are trimmed
        {{L"Nur Name"}, {L"Nur Name", L"", L""}},
        {{}, {L"", L"", L""}},
    };
    for (const auto& c : recipients) {
        const Recipient r = RecipientFromDialog(c.boxes);
        const std::wstring what = c.boxes.empty() ? L"(none)" : c.boxes[0];
        EXPECT_EQ(r.name, c.record.name) << what;
        EXPECT_EQ(r.address, c.record.address) << what;
        EXPECT_EQ(r.notes, c.record.notes) << what;
    }

    struct ClientCase {
        std::vector<std::wstring> boxes;
        Client record;
    };
    const ClientCase clients[] = {
        {{L" Mailer ", L" Neue\r\nNachricht ", L" {Name}\r\n{TAB}{@}~ ", L" zwei\r\nZeilen "},
         {L"Mailer", L"NeueNachricht", L"{Name}{TAB}{@}~", L"zwei\r\nZeilen"}},
        {{L"a\x03", L"b\x04", L"c\x01", L"d\x02"}, {L"a", L"b", L"c", L"d"}},
        {{L"Mailer", L"Post"}, {L"Mailer", L"Post", L"", L""}},
    };
    for (const auto& c : clients) {
        const Client r = ClientFromDialog(c.boxes);
        EXPECT_EQ(ClientItem(r), ClientItem(c.record)) << c.boxes[0];
    }
}

// The dialog shows a record's fields as GetListField gives them from its item.
TEST(ListItems, TheDialogShowsTheFieldsOfTheItem) {
    const Recipient recipients[] = {{L" Anna ", L" a@x.de", L" Zeile 1\r\nZeile 2 "}, {L"", L"", L""}};
    for (const auto& r : recipients) {
        const auto fields = DialogFields(r);
        ASSERT_EQ(fields.size(), static_cast<size_t>(kRecipientFields));
        for (int n = 0; n < kRecipientFields; ++n) EXPECT_EQ(fields[n], GetListField(RecipientItem(r), n)) << n;
        EXPECT_EQ(RecipientItem(Trimmed(r)), RecipientItem(RecipientOf(RecipientItem(r))));
    }
    const Client clients[] = {{L" Mailer", L"Neu ", L" {Name}~ ", L" n\r\n "}, {L"", L"", L"", L""}};
    for (const auto& c : clients) {
        const auto fields = DialogFields(c);
        ASSERT_EQ(fields.size(), static_cast<size_t>(kClientFields));
        for (int n = 0; n < kClientFields; ++n) EXPECT_EQ(fields[n], GetListField(ClientItem(c), n)) << n;
        EXPECT_EQ(ClientItem(Trimmed(c)), ClientItem(ClientOf(ClientItem(c))));
    }
}
