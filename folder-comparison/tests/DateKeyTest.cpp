#include "folder-comparison/core/CaseFold.h"
#include "folder-comparison/core/ComparisonList.h"
#include "folder-comparison/core/DateKey.h"
#include "folder-comparison/core/Texts.h"

#include <gtest/gtest.h>

using namespace sondrak;

TEST(DateKey, FourDigitYearInBothParts) {
    const struct {
        FileTime time;
        const wchar_t* key;
    } cases[] = {
        {{1998, 12, 31, 14, 5, 9}, L"1998123114:05:09|31.12.1998 14:05:09"},
        {{2000, 1, 1, 0, 0, 0}, L"2000010100:00:00|01.01.2000 00:00:00"},
        {{1979, 6, 15, 23, 59, 59}, L"1979061523:59:59|15.06.1979 23:59:59"},
        {{2081, 3, 4, 5, 6, 7}, L"2081030405:06:07|04.03.2081 05:06:07"},
    };
    for (const auto& c : cases) {
        const std::wstring key = DateKey(c.time);
        EXPECT_EQ(key, c.key);
        EXPECT_EQ(key.size(), 36u) << testing::PrintToString(key);
    }
}

TEST(DateKey, TextOrderIsTimeOrderAcrossCenturies) {
    // With a two-digit year and an "80" pivot, 1979 came out after 1981.
    const FileTime ordered[] = {{1979, 12, 31, 23, 59, 59}, {1981, 1, 1, 0, 0, 0}, {1999, 12, 31, 23, 59, 59},
                                {2000, 1, 1, 0, 0, 0},      {2000, 1, 1, 0, 0, 1}, {2079, 1, 1, 0, 0, 0},
                                {2080, 1, 1, 0, 0, 0}};
    for (std::size_t i = 1; i < std::size(ordered); ++i)
        EXPECT_LT(SortablePart(DateKey(ordered[i - 1])), SortablePart(DateKey(ordered[i]))) << i;
}

TEST(DateKey, YearsAfter9999OrderAfterEarlierOnes) {
    const FileTime ordered[] = {
        {1601, 1, 1, 0, 0, 0}, {9999, 12, 31, 23, 59, 59}, {10000, 1, 1, 0, 0, 0}, {30827, 12, 31, 23, 59, 59}};
    for (std::size_t i = 1; i < std::size(ordered); ++i) {
        EXPECT_LT(CompareDateKeys(DateKey(ordered[i - 1]), DateKey(ordered[i])), 0) << i;
        EXPECT_GT(CompareDateKeys(DateKey(ordered[i]), DateKey(ordered[i - 1])), 0) << i;
    }
    EXPECT_EQ(DateKey({30827, 12, 31, 23, 59, 59}), L"30827123123:59:59|31.12.30827 23:59:59");
}

TEST(DateKey, FieldsOutOfRangeAreWrittenWhole) {
    const FileTime t{2147483647, -2147483647 - 1, 2147483647, -1, 100, 2147483647};
    EXPECT_EQ(
        DateKey(t),
        L"2147483647-21474836482147483647-01:100:2147483647|2147483647.-2147483648.2147483647 -01:100:2147483647");
}

TEST(FileCount, SingularOnlyForOne) {
    EXPECT_EQ(FileCountText(0), L"0 Dateien");
    EXPECT_EQ(FileCountText(1), L"1 Datei");
    EXPECT_EQ(FileCountText(17), L"17 Dateien");
}

TEST(CaseFold, LettersBeyondAsciiFoldToo) {
    EXPECT_EQ(CompareNoCase(L"README.txt", L"Readme.TXT"), 0);
    for (const wchar_t* pair : {L"\u00C4\u00E4", L"\u00DE\u00FE", L"\u0100\u0101", L"\u0141\u0142", L"\u010C\u010D",
                                L"\u0150\u0151", L"\u0152\u0153", L"\u0176\u0177", L"\u0178\u00FF", L"\u017D\u017E",
                                L"\u0391\u03B1", L"\u03A9\u03C9", L"\u0401\u0451", L"\u0416\u0436", L"\u042F\u044F"})
        EXPECT_EQ(FoldCase(pair[0]), FoldCase(pair[1])) << static_cast<int>(pair[0]);
    EXPECT_EQ(CompareNoCase(L"\u00C4rger.doc", L"\u00E4RGER.DOC"), 0);
    EXPECT_EQ(CompareNoCase(L"\u0141\u00F3d\u017A.txt", L"\u0142\u00D3D\u0179.TXT"), 0);
    EXPECT_NE(CompareNoCase(L"Stra\u00DFe", L"Strasse"), 0);  // different names, not different case
    EXPECT_LT(CompareNoCase(L"a", L"B"), 0);
    EXPECT_LT(CompareNoCase(L"ab", L"ABC"), 0);
    EXPECT_NE(CompareNoCase(L"\u00D7", L"\u00F7"), 0);  // multiplication and division signs
}
