#include "folder-comparison/core/Comparison.h"
#include "folder-comparison/core/FolderDrop.h"
#include "folder-comparison/core/Texts.h"
#include "folder-comparison/tests/RecordingEvents.h"
#include "toolbox/testing/MemoryFileSystem.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace sondrak;
using namespace sondrak::fakes;
using namespace toolbox::testing;
using toolbox::FileTime;

namespace {

constexpr FileTime kNoon{2001, 5, 6, 12, 0, 0};
constexpr FileTime kNoonPlus1{2001, 5, 6, 12, 0, 1};

struct Pair {
    const char* name;
    std::optional<std::string> left, right;  // contents; nullopt: no such file
    FileTime leftTime = kNoon, rightTime = kNoon;
    const wchar_t* binary;
    const wchar_t* date;
};

std::string Big(char last) {
    std::string s(262145, 'a');
    s.back() = last;
    return s;
}

class CompareRows : public ::testing::Test {
protected:
    void Build(const std::vector<Pair>& pairs) {
        for (const Pair& p : pairs) {
            const std::wstring name(p.name, p.name + std::strlen(p.name));
            if (p.left) fs.AddFile(L"C:\\L\\" + name, *p.left, p.leftTime);
            if (p.right) fs.AddFile(L"D:\\R\\" + name, *p.right, p.rightTime);
        }
        fs.AddFolder(L"C:\\L");
        fs.AddFolder(L"D:\\R");
        FillFromFolder(list, Side::First, L"C:\\L\\", fs, events);
        FillFromFolder(list, Side::Second, L"D:\\R\\", fs, events);
    }
    const Row& RowOf(const char* name) {
        const std::wstring n(name, name + std::strlen(name));
        for (const Row& row : list.rows)
            if (row.left == n || row.right == n) return row;
        throw std::runtime_error("no row");
    }
    MemoryFileSystem fs;
    ComparisonList list;
    RecordingEvents events;
};

}  // namespace

TEST_F(CompareRows, EverySymbolInBothModes) {
    const std::vector<Pair> pairs = {
        {"only-left", "x", std::nullopt, kNoon, kNoon, L"?", L"? -->"},
        {"only-right", std::nullopt, "x", kNoon, kNoon, L"?", L"? <--"},
        {"shorter", "ab", "abc", kNoon, kNoon, L"<", L"="},
        {"longer-same-start", "abcd", "abc", kNoon, kNoon, L">", L"="},
        {"same-size-differs", "abc", "abd", kNoon, kNoon, L"<>", L"="},
        {"identical", "abc", "abc", kNoonPlus1, kNoon, L"=", L"-->"},
        {"empty", "", "", kNoon, kNoonPlus1, L"=", L"<--"},
        {"big-last-byte", Big('a'), Big('b'), kNoon, kNoon, L"<>", L"="},
        {"big-identical", Big('a'), Big('a'), kNoon, kNoon, L"=", L"="},
        {"y1979-vs-1981", "1", "1", {1979, 1, 1, 0, 0, 0}, {1981, 1, 1, 0, 0, 0}, L"=", L"<--"},
        {"y9999-vs-10000", "1", "1", {9999, 12, 31, 0, 0, 0}, {10000, 1, 1, 0, 0, 0}, L"=", L"<--"},
        {"y30827-vs-2001", "1", "1", {30827, 12, 31, 23, 59, 59}, kNoon, L"=", L"-->"},
        {"dot\\.skipped", "1", "1", kNoon, kNoon, nullptr, nullptr},
    };
    Build(pairs);
    ASSERT_EQ(list.rows.size(), pairs.size() - 1);
    for (CompareMode mode : {CompareMode::Binary, CompareMode::Date}) {
        Compare(list, mode, fs, events);
        for (const Pair& p : pairs) {
            if (!p.binary) continue;
            EXPECT_EQ(RowOf(p.name).symbol, mode == CompareMode::Binary ? p.binary : p.date) << p.name;
        }
    }
}

TEST_F(CompareRows, ReadsTheFilesAsTheyAreNowNotAsDropped) {
    Build({{"f", "abc", "abc", kNoon, kNoon, L"", L""}});
    fs.Find(L"C:\\L\\f")->modified = {1997, 1, 1, 0, 0, 0};  // an older file put back after the drop
    fs.Find(L"D:\\R\\f")->content = "abcd";
    Compare(list, CompareMode::Date, fs, events);
    EXPECT_EQ(list.rows[0].symbol, L"<--");
    EXPECT_EQ(list.rows[0].leftKey, L"1997010100:00:00|01.01.1997 00:00:00");
    Compare(list, CompareMode::Binary, fs, events);
    EXPECT_EQ(list.rows[0].symbol, L"<");
}

TEST_F(CompareRows, EachFolderIsListedOnceInsteadOfAQueryPerFile) {
    Build({{"a", "1", "1", kNoon, kNoonPlus1, L"", L""},
           {"sub\\b", "12", "1", kNoon, kNoon, L"", L""},
           {"sub\\c", "1", "1", kNoonPlus1, kNoon, L"", L""}});
    for (CompareMode mode : {CompareMode::Date, CompareMode::Binary}) {
        fs.listings = fs.inspections = 0;
        Compare(list, mode, fs, events);
        EXPECT_EQ(fs.listings, 4);  // both roots and both subfolders
        EXPECT_EQ(fs.inspections, 0);
    }
    EXPECT_EQ(RowOf("sub\\b").symbol, L">");
    Compare(list, CompareMode::Date, fs, events);
    EXPECT_EQ(RowOf("a").symbol, L"<--");
    EXPECT_EQ(RowOf("sub\\c").symbol, L"-->");
}

TEST_F(CompareRows, UnreadableFileGetsNoSymbolAndTheRunGoesOn) {
    Build({{"a", "1", "1", kNoon, kNoon, L"", L""}, {"b", "1", "1", kNoon, kNoon, L"", L""}});
    fs.Fail(kListOp | kInspectOp | kOpenOp, L"C:\\L\\a");
    for (CompareMode mode : {CompareMode::Binary, CompareMode::Date}) {
        const CompareResult result = Compare(list, mode, fs, events);
        EXPECT_EQ(list.rows[0].symbol, L"");
        EXPECT_EQ(list.rows[1].symbol, L"=");
        EXPECT_EQ(result.counts.identical + result.counts.sameAge, 1);
    }
    // A file that vanished since the drop is no different.
    fs.Delete(L"D:\\R\\b");
    Compare(list, CompareMode::Binary, fs, events);
    EXPECT_EQ(list.rows[1].symbol, L"");
}

TEST_F(CompareRows, ProgressAndHandingOnEvery32ndRow) {
    for (int i = 0; i < 70; ++i) fs.AddFile(L"C:\\L\\f" + std::to_wstring(i), "");
    Build({});
    for (bool faster : {false, true}) {
        RecordingEvents run;
        run.faster = faster;
        Compare(list, CompareMode::Binary, fs, run);
        EXPECT_EQ(run.handedOn, faster ? 0 : 2);
        ASSERT_EQ(run.progress.size(), 70u);
        EXPECT_DOUBLE_EQ(run.progress.front(), 100.0 / 70);
        EXPECT_DOUBLE_EQ(run.progress.back(), 100.0);
        EXPECT_EQ(run.changed.size(), 70u);
    }
}

TEST(Summary, TextByteForByte) {
    const std::wstring rule(60, L'_');
    const std::wstring tail = rule + L"\r\rM\u00F6chten Sie die Vergleichsliste jetzt in die Zwischenablage kopieren?";
    const struct {
        CompareResult result;
        std::wstring text;
    } cases[] = {
        {{CompareMode::Binary, 0, {}},
         L"Ergebnis des Bin\u00E4rvergleichs von 0 Dateien:\r" + rule +
             L"\r\rBeide Verzeichnisse sind vollkommen identisch!\r" + tail},
        {{CompareMode::Binary, 10, {1, 2, 3, 4, 0, 0}},
         L"Ergebnis des Bin\u00E4rvergleichs von 10 Dateien:\r" + rule + L"\r\r" +
             L"1 Dateien sind verwaist.\r2 Dateien haben eine unterschiedliche L\u00E4nge.\r"
             L"3 Dateien sind zwar gleich gro\u00DF, aber nicht identisch.\r4 Dateien sind absolut identisch.\r" +
             tail},
        {{CompareMode::Binary, 3, {0, 0, 1, 2, 0, 0}},
         L"Ergebnis des Bin\u00E4rvergleichs von 3 Dateien:\r" + rule + L"\r\r" +
             L"1 Dateien sind zwar gleich gro\u00DF, aber nicht identisch.\r2 Dateien sind absolut identisch.\r" +
             tail},
        {{CompareMode::Date, 2, {0, 0, 0, 0, 0, 2}},
         L"Ergebnis des Versionsvergleichs von 2 Dateien:\r" + rule +
             L"\r\rBeide Verzeichnisse sind vollkommen identisch!\r" + tail},
        {{CompareMode::Date, 6, {1, 0, 0, 0, 2, 3}},
         L"Ergebnis des Versionsvergleichs von 6 Dateien:\r" + rule + L"\r\r" +
             L"1 Dateien sind verwaist.\r2 Dateien haben ein unterschiedliches Alter.\r"
             L"3 Dateien haben ein gleiches Alter.\r" +
             tail},
    };
    for (const auto& c : cases) EXPECT_EQ(SummaryText(c.result), c.text);
}

TEST(Clipboard, RelativePathsTabbedWithCrLfAfterEveryRow) {
    ComparisonList list;
    list.leftFolder = L"C:\\L\\";
    list.rows = {
        {L"a.txt", L"=", L"A.TXT", L"", L""}, {L"", L"? <--", L"sub\\b", L"", L""}, {L"c", L"", L"", L"", L""}};
    EXPECT_EQ(ClipboardText(list), L"a.txt\t=\tA.TXT\r\n\t? <--\tsub\\b\r\nc\t\t\r\n");
    EXPECT_EQ(ClipboardText(ComparisonList{}), L"");
}
