#include "mail-recipients/core/RecordList.h"
#include "toolbox/core/TextCase.h"

#include <gtest/gtest.h>

using namespace brevix;

namespace {

// Letter case aside, as the platform's sorted lists compare.
int NoCase(const std::wstring& a, const std::wstring& b) { return toolbox::FoldCase(a).compare(toolbox::FoldCase(b)); }

RecordList<Recipient> Filled(std::vector<Recipient> records) {
    RecordList<Recipient> list(NoCase);
    list.Fill(std::move(records));
    return list;
}

// Address and notes of each record, in list order.
std::vector<std::wstring> Addresses(const RecordList<Recipient>& list) {
    std::vector<std::wstring> addresses;
    for (const auto& r : list.All()) addresses.push_back(r.address + r.notes);
    return addresses;
}

}  // namespace

// The whole item text decides the place: the name first, then the hidden fields; records of
// equal text keep the order they came in.
TEST(RecordList, RecordsStandInTheOrderOfTheirItemTexts) {
    struct Case {
        const char* what;
        std::vector<Recipient> file;
        std::vector<std::wstring> addresses;  // with the notes, in list order
    };
    const Case cases[] = {
        {"by name, letter case aside",
         {{L"zander", L"1", L""}, {L"Becker", L"2", L""}, {L"maier", L"3", L""}},
         {L"2", L"3", L"1"}},
        {"equal names by address", {{L"Anna", L"b@x", L""}, {L"anna", L"a@x", L""}}, {L"a@x", L"b@x"}},
        {"equal names and addresses by notes", {{L"Anna", L"a", L"z"}, {L"Anna", L"a", L"m"}}, {L"am", L"az"}},
        // The pushing blanks come before any letter that a longer name has there.
        {"a name before its longer forms", {{L"Anna Maier", L"1", L""}, {L"Anna", L"2", L""}}, {L"2", L"1"}},
        // A name from the file keeps its blanks for the order; the program gets it trimmed.
        {"blanks of the file count", {{L"Anna", L"1", L""}, {L" Zora", L"2", L""}}, {L"2", L"1"}},
        {"equal texts keep their order", {{L"Anna", L"a", L"1"}, {L"anna", L"A", L"1"}}, {L"a1", L"A1"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto list = Filled(c.file);
        EXPECT_EQ(Addresses(list), c.addresses);
        EXPECT_FALSE(list.Changed());
    }
}

TEST(RecordList, TheListShowsNamesAsTheyStandAndTheProgramGetsThemTrimmed) {
    const auto list = Filled({{L" Zora ", L" z@x ", L" Zeile\r\n "}, {L"Anna", L"a@x", L""}});
    EXPECT_EQ(list.AllShown(), (std::vector<std::wstring>{L" Zora ", L"Anna"}));
    EXPECT_EQ(list.Shown(0), L" Zora ");
    const Recipient zora = list.At(0);
    EXPECT_EQ(zora.name, L"Zora");
    EXPECT_EQ(zora.address, L"z@x");
    EXPECT_EQ(zora.notes, L"Zeile\r\n");
    EXPECT_EQ(list.All()[0].name, L"Zora");
    EXPECT_TRUE(list.Has(1));
    EXPECT_FALSE(list.Has(2));
    EXPECT_FALSE(list.Has(-1));
}

TEST(RecordList, AddGoesToTheSortedPlaceBehindEqualRecords) {
    RecordList<Client> list(NoCase);
    list.Fill({{L"Mailer", L"M", L"x", L""}, {L"Post", L"P", L"x", L""}});
    struct Step {
        Client added;
        int index;
    };
    const Step steps[] = {
        {{L"Alpha", L"A", L"x", L""}, 0},
        {{L"Zeta", L"Z", L"x", L""}, 3},
        {{L"mailer", L"M", L"x", L""}, 2},  // equal to "Mailer": behind it
        {{L"Mailer", L"L", L"x", L""}, 1},  // an earlier title: before both
    };
    for (const auto& s : steps) EXPECT_EQ(list.Add(s.added), s.index) << s.added.name;
    std::vector<std::wstring> titles;
    for (const auto& c : list.All()) titles.push_back(c.title);
    EXPECT_EQ(titles, (std::vector<std::wstring>{L"A", L"L", L"M", L"M", L"P", L"Z"}));
    EXPECT_EQ(list.Shown(3), L"mailer");
    EXPECT_TRUE(list.Changed());
}

// Every removal sets the changed flag, one that finds nothing selected too.
TEST(RecordList, RemovalGoesFromTheLastSelectedDown) {
    struct Case {
        std::vector<bool> selected;
        std::vector<int> removed;
        std::vector<std::wstring> left;
    };
    const Case cases[] = {
        {{true, false, true, true}, {3, 2, 0}, {L"2"}},
        {{false, false, false, false}, {}, {L"1", L"2", L"3", L"4"}},
        {{false, true}, {1}, {L"1", L"3", L"4"}},
        {{false, false, false, false, true}, {}, {L"1", L"2", L"3", L"4"}},  // beyond the list
    };
    for (const auto& c : cases) {
        auto list = Filled({{L"a", L"1", L""}, {L"b", L"2", L""}, {L"c", L"3", L""}, {L"d", L"4", L""}});
        EXPECT_EQ(list.RemoveSelectedItems(c.selected), c.removed) << c.removed.size();
        EXPECT_EQ(Addresses(list), c.left);
        EXPECT_TRUE(list.Changed());
    }
    auto list = Filled({{L"a", L"1", L""}, {L"b", L"2", L""}});
    list.Remove(0);
    EXPECT_EQ(Addresses(list), std::vector<std::wstring>{L"2"});
}
