#include "phone-book/core/PhoneBook.h"
#include "toolbox/core/TextCase.h"

#include <gtest/gtest.h>

using namespace wendal;

namespace {

// Case ignored, as the window's lists compare.
int NoCase(const std::wstring& a, const std::wstring& b) { return toolbox::ToUpper(a).compare(toolbox::ToUpper(b)); }

std::vector<std::wstring> Numbers(const PhoneList& list) {
    std::vector<std::wstring> numbers;
    for (const Entry& entry : list) numbers.push_back(entry.number);
    return numbers;
}

}  // namespace

// The lists are in the order of their item texts: by name, then by number; entries whose texts
// differ only in case keep the order they came in.
TEST(PhoneBook, EntriesStandInTheOrderOfTheirItemTexts) {
    PhoneBook book;
    book.lists[1] = {MakeEntry(L"zorn", L"1", 1),  MakeEntry(L"Adler", L"3", 1), MakeEntry(L"BACH", L"4", 1),
                     MakeEntry(L"adler", L"2", 0), MakeEntry(L"bach", L"4", 1),  MakeEntry(L"Adler, Eva", L"5", 1)};
    SortLists(book, NoCase);
    EXPECT_EQ(Numbers(book.lists[1]), (std::vector<std::wstring>{L"2", L"3", L"5", L"4", L"4", L"1"}));
    EXPECT_EQ(book.lists[1][3].name, L"BACH");

    const struct {
        Entry entry;
        std::size_t at;
    } added[] = {
        {MakeEntry(L"Meier", L"6", 1), 5},
        {MakeEntry(L"Bach", L"4", 1), 5},  // behind the two of equal text
        {MakeEntry(L"  aal ", L"7", 0), 0},
        {MakeEntry(L"Zorn", L"9", 1), 9},
    };
    for (const auto& a : added) {
        SCOPED_TRACE(testing::PrintToString(a.entry.name));
        EXPECT_EQ(AddToList(book.lists[1], a.entry, NoCase), a.at);
        EXPECT_EQ(book.lists[1][a.at], a.entry);
    }
    EXPECT_EQ(Numbers(book.lists[1]),
              (std::vector<std::wstring>{L"7", L"2", L"3", L"5", L"4", L"4", L"4", L"6", L"1", L"9"}));
}
