#include "batch-renamer/core/NameCheck.h"
#include "toolbox/testing/MemoryFileSystem.h"

#include <gtest/gtest.h>

using namespace pilko;
using toolbox::testing::MemoryFileSystem;

namespace {

// A folder C:\d\ with files, all dropped and marked, in the order given.
struct Fixture {
    MemoryFileSystem fs;
    FileList list;
    explicit Fixture(std::vector<std::wstring> paths) {
        for (const auto& p : paths) fs.AddFile(p);
        for (const auto& p : paths) list.Entries().push_back(MakeEntry(p, {}));
    }
    NameChecks Check(const wchar_t* mask, NameRules rules = {}) {
        return FillNewNameColumn(list, TranslateMaske(mask), rules, fs);
    }
    std::vector<std::wstring> NewNames() const {
        std::vector<std::wstring> names;
        for (const auto& e : list.Entries()) names.push_back(e.newName);
        return names;
    }
};

}  // namespace

TEST(NameCheck, FourChecks) {
    struct Case {
        const char* name;
        std::vector<std::wstring> paths;
        std::vector<std::wstring> existing;  // other files of the folders, not in the list
        const wchar_t* mask;
        NameRules rules;
        bool unique, noClash, noTypeOnly, noBlank;
    };
    NameRules upper;
    upper.caseMode = kAllUpper;
    NameRules blank;
    blank.search = L"x";
    const Case cases[] = {
        {"passes", {L"C:\\d\\a.txt", L"C:\\d\\b.txt"}, {}, L"[Name]_1[Typ]", {}, true, true, true, true},
        {"same name twice", {L"C:\\d\\a.txt", L"C:\\d\\b.txt"}, {}, L"x[Typ]", {}, false, true, true, true},
        {"differ only in case", {L"C:\\d\\a1.txt", L"C:\\d\\A2.txt"}, {}, L"[1][Typ]", {}, false, true, true, true},
        {"same name, other folders", {L"C:\\d\\a.txt", L"C:\\e\\a.txt"}, {}, L"x[Typ]", {}, true, true, true, true},
        {"clash with a file", {L"C:\\d\\a.txt"}, {L"C:\\d\\B.TXT"}, L"b[Typ]", {}, true, false, true, true},
        {"case change alone", {L"C:\\d\\a.txt"}, {}, L"[Name][Typ]", upper, true, true, true, true},
        {"type only", {L"C:\\d\\.profile"}, {}, L"[Name][Typ]", {}, true, true, false, true},
        {"blank", {L"C:\\d\\x.txt"}, {}, L"[Name]  ", blank, true, true, true, false},
        {"empty", {L"C:\\d\\x.txt"}, {}, L"[2-]", {}, true, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fixture f(c.paths);
        for (const auto& p : c.existing) f.fs.AddFile(p);
        const NameChecks checks = f.Check(c.mask, c.rules);
        EXPECT_EQ(checks.namesUnique, c.unique);
        EXPECT_EQ(checks.noClashWithFiles, c.noClash);
        EXPECT_EQ(checks.noTypeOnlyNames, c.noTypeOnly);
        EXPECT_EQ(checks.noBlankNames, c.noBlank);
    }
}

TEST(NameCheck, HiddenFilesAndFoldersDoNotClashAndEachFolderIsReadOnce) {
    Fixture f({L"C:\\d\\a.txt", L"C:\\d\\b.txt"});
    f.fs.AddFile(L"C:\\d\\x1.txt", {}, {}, toolbox::kHidden);
    f.fs.AddFolder(L"C:\\d\\x2.txt");
    EXPECT_TRUE(f.Check(L"x[ZAHL][Typ]").noClashWithFiles);
    EXPECT_EQ(f.fs.listings, 1);
}

TEST(NameCheck, UnmarkedEntriesGetNamesAndCountersButAreNotChecked) {
    Fixture f({L"C:\\d\\a.txt", L"C:\\d\\b.txt", L"C:\\d\\c.txt"});
    f.list.Entries()[1].marked = false;
    NameRules rules;
    rules.counterStart = 5;
    rules.counterStep = 10;
    const NameChecks checks = f.Check(L"[ZAHL][Typ]", rules);
    EXPECT_EQ(f.NewNames(), (std::vector<std::wstring>{L"5.txt", L"15.txt", L"25.txt"}));
    EXPECT_TRUE(checks.AllPassed());
    // an unmarked entry's name may repeat a marked one's
    f.list.Entries()[1].marked = true;
    f.list.Entries()[0].marked = false;
    f.list.Entries()[2].marked = false;
    EXPECT_TRUE(f.Check(L"same[Typ]").AllPassed());
}

TEST(NameCheck, WrongMaskGivesUnknownNames) {
    Fixture f({L"C:\\d\\a.txt"});
    f.Check(L"[0]");
    EXPECT_EQ(f.NewNames(), (std::vector<std::wstring>{kUnknownName}));
}

TEST(NameCheck, SituationTexts) {
    const std::wstring hint = L"Zum Umbenennen der Dateien klicken Sie jetzt die Schaltfläche 'Umtaufen!'.";
    struct Case {
        const char* name;
        std::vector<std::wstring> paths;
        std::vector<bool> marks;
        const wchar_t* mask;
        const wchar_t* status;
        bool allowed;
        const wchar_t* count;
        bool down, up;
    };
    const Case cases[] = {
        {"empty list", {}, {}, L"[Name][Typ]", L"", false, L"0 von 0 Dateien markiert", false, false},
        {"ready",
         {L"C:\\d\\a.txt", L"C:\\d\\b.txt", L"C:\\d\\c.txt"},
         {false, true, false},
         L"[Name]1[Typ]",
         hint.c_str(),
         true,
         L"1 von 3 Dateien markiert",
         true,
         true},
        {"first marked",
         {L"C:\\d\\a.txt", L"C:\\d\\b.txt"},
         {true, false},
         L"[Name]1[Typ]",
         hint.c_str(),
         true,
         L"1 von 2 Dateien markiert",
         true,
         false},
        {"nothing marked",
         {L"C:\\d\\a.txt"},
         {false},
         L"[Name]1[Typ]",
         hint.c_str(),
         true,
         L"0 von 1 Dateien markiert",
         false,
         false},
        {"check fails",
         {L"C:\\d\\a.txt", L"C:\\d\\b.txt"},
         {true, true},
         L"x",
         L"Fehler: Die neuen Dateinamen sind nicht alle eindeutig - überprüfen Sie die Maske!",
         false,
         L"2 von 2 Dateien markiert",
         false,
         false},
        {"first failed check only",
         {L"C:\\d\\a.txt", L"C:\\d\\b.txt"},
         {true, true},
         L" ",
         L"",
         false,
         L"2 von 2 Dateien markiert",
         false,
         false},
        {"wrong mask",
         {L"C:\\d\\a.txt"},
         {true},
         L"[5-3]",
         L"Fehler: Das Bereichsende ist kleiner als der Bereichsanfang.",
         false,
         L"1 von 1 Dateien markiert",
         false,
         false},
        {"type only",
         {L"C:\\d\\a.txt"},
         {true},
         L"[Typ]",
         L"Fehler: Es gibt Namen, die nur aus einer Typenkennung bestehen!",
         false,
         L"1 von 1 Dateien markiert",
         false,
         false},
        {"blank and clash: clash first",
         {L"C:\\d\\a.txt", L"C:\\d\\b.txt"},
         {true, false},
         L"b.txt",
         L"Fehler: Einige neue Namen überschneiden sich mit denen existierender Dateien!",
         false,
         L"1 von 2 Dateien markiert",
         true,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fixture f(c.paths);
        for (size_t i = 0; i < c.marks.size(); ++i) f.list.Entries()[i].marked = c.marks[i];
        const MaskParse mask = TranslateMaske(c.mask);
        const NameChecks checks = FillNewNameColumn(f.list, mask, {}, f.fs);
        const Situation s = EvaluateSituation(f.list, mask, checks);
        EXPECT_EQ(s.statusText, c.status);
        EXPECT_EQ(s.renameAllowed, c.allowed);
        EXPECT_EQ(s.countText, c.count);
        EXPECT_EQ(s.moveDownEnabled, c.down);
        EXPECT_EQ(s.moveUpEnabled, c.up);
    }
}
