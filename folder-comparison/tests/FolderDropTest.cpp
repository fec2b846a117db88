#include "folder-comparison/core/FolderDrop.h"
#include "folder-comparison/core/FolderScan.h"
#include "folder-comparison/core/Texts.h"
#include "folder-comparison/tests/RecordingEvents.h"
#include "toolbox/testing/MemoryFileSystem.h"

#include <gtest/gtest.h>

using namespace sondrak;
using namespace sondrak::fakes;
using namespace toolbox::testing;
using toolbox::FileTime;

namespace {

std::vector<std::wstring> Column(const ComparisonList& list, int column) {
    std::vector<std::wstring> texts;
    for (const Row& row : list.rows) texts.push_back(ColumnText(row, column));
    return texts;
}

// Built in this order, which is the order the fake lists them.
void AddTree(MemoryFileSystem& fs, const std::wstring& root) {
    fs.AddFile(root + L"b.txt", "b");
    fs.AddFile(root + L"sub1\\x.txt", "x");
    fs.AddFile(root + L".hidden", "h");
    fs.AddFile(root + L"a.txt", "a");
    fs.AddFile(root + L"sub2\\deep\\y.txt", "y");
    fs.AddFile(root + L"sub2\\z.txt", "z");
    fs.AddFile(root + L".git\\config", "c");
}

}  // namespace

TEST(CollectFiles, OwnFilesFirstThenSubfoldersLastListedFirst) {
    MemoryFileSystem fs;
    AddTree(fs, L"C:\\A\\");
    RecordingEvents events;
    std::vector<std::wstring> paths;
    for (const CollectedFile& f : CollectFiles(fs, L"C:\\A", events)) paths.push_back(f.path);
    EXPECT_EQ(paths, (std::vector<std::wstring>{L"C:\\A\\b.txt", L"C:\\A\\a.txt", L"C:\\A\\sub2\\z.txt",
                                                L"C:\\A\\sub2\\deep\\y.txt", L"C:\\A\\sub1\\x.txt"}));
    EXPECT_EQ(events.handedOn, 4);  // once per folder listed, dot-folders never entered
}

TEST(CollectFiles, UnreadableFolderIsSkippedAndTheRestCollected) {
    MemoryFileSystem fs;
    AddTree(fs, L"C:\\A\\");
    fs.Fail(kListOp | kInspectOp | kOpenOp, L"C:\\A\\sub2");
    RecordingEvents events;
    EXPECT_EQ(CollectFiles(fs, L"C:\\A\\", events).size(), 3u);
    EXPECT_TRUE(CollectFiles(fs, L"C:\\Missing\\", events).empty());
}

// A name does not hide a file: what looks like a temporary file, a leftover of a copy killed
// half-way too, is listed like any other.
TEST(CollectFiles, FilesNamedLikeTemporaryFilesAreListedLikeAnyOther) {
    MemoryFileSystem fs;
    fs.AddFile(L"C:\\A\\big.bin", "1");
    fs.AddFile(L"C:\\A\\~big.bin.neu", "half");
    fs.AddFile(L"C:\\A\\~big.bin.0a1b2c3d.neu", "half");
    fs.AddFile(L"C:\\A\\~plain.txt", "2");
    RecordingEvents events;
    std::vector<std::wstring> paths;
    for (const CollectedFile& f : CollectFiles(fs, L"C:\\A", events)) paths.push_back(f.path);
    EXPECT_EQ(paths, (std::vector<std::wstring>{L"C:\\A\\big.bin", L"C:\\A\\~big.bin.neu",
                                                L"C:\\A\\~big.bin.0a1b2c3d.neu", L"C:\\A\\~plain.txt"}));
}

TEST(CheckDrop, RefusalsInOrder) {
    MemoryFileSystem fs;
    fs.AddFile(L"C:\\A\\f.txt", "");
    fs.AddFolder(L"C:\\Wh?t");
    const struct {
        std::vector<std::wstring> items;
        const wchar_t* refusal;
        const wchar_t* folder;
    } cases[] = {
        {{}, L"", L""},
        {{L"C:\\A", L"C:\\A"}, L"Bitte jeweils nur ein einzelnes Verzeichnis in die Liste ziehen!", L""},
        {{L"C:\\A\\f.txt"}, L"Bitte nur Verzeichnisse (keine Einzeldateien) in die Liste ziehen!", L""},
        {{L"C:\\Wh?t"}, L"Dieser Verzeichnisname enth\u00E4lt ung\u00FCltige Zeichen - bitte korrigieren!", L""},
        {{L"C:\\A"}, L"", L"C:\\A\\"},
        {{L"C:\\A\\"}, L"", L"C:\\A\\"},
    };
    for (const auto& c : cases) {
        const DropCheck check = CheckDrop(c.items, fs);
        EXPECT_EQ(check.refusal, c.refusal) << testing::PrintToString(c.items);
        EXPECT_EQ(check.folder, c.folder) << testing::PrintToString(c.items);
    }
}

TEST(FillFromFolder, FirstThenSecondFolderSideBySide) {
    MemoryFileSystem fs;
    fs.AddFile(L"C:\\L\\Readme.TXT", "1", {1998, 12, 31, 14, 5, 9});
    fs.AddFile(L"C:\\L\\only-left.txt", "1");
    fs.AddFile(L"C:\\L\\Sub\\both.txt", "1");
    fs.AddFile(L"D:\\R\\README.txt", "1", {2000, 1, 1, 0, 0, 0});
    fs.AddFile(L"D:\\R\\SUB\\Both.txt", "1");
    fs.AddFile(L"D:\\R\\only-right.txt", "1");
    fs.AddFile(L"D:\\R\\.dot", "1");
    ComparisonList list;
    RecordingEvents events;
    FillFromFolder(list, Side::First, L"C:\\L\\", fs, events);
    EXPECT_EQ(list.leftFolder, L"C:\\L\\");
    EXPECT_EQ(Column(list, 1), (std::vector<std::wstring>{L"only-left.txt", L"Readme.TXT", L"Sub\\both.txt"}));
    EXPECT_EQ(list.rows[1].leftKey, L"1998123114:05:09|31.12.1998 14:05:09");

    list.rows[0].symbol = L"-->";
    FillFromFolder(list, Side::Second, L"D:\\R", fs, events);
    EXPECT_EQ(list.rightFolder, L"D:\\R\\");
    // Sorted by column 1: the row only the second folder has (empty text) comes first.
    EXPECT_EQ(Column(list, 1), (std::vector<std::wstring>{L"", L"only-left.txt", L"Readme.TXT", L"Sub\\both.txt"}));
    EXPECT_EQ(Column(list, 3), (std::vector<std::wstring>{L"only-right.txt", L"", L"README.txt", L"SUB\\Both.txt"}));
    EXPECT_EQ(Column(list, 2), (std::vector<std::wstring>(4, L"")));
    EXPECT_EQ(list.rows[2].rightKey, L"2000010100:00:00|01.01.2000 00:00:00");
    EXPECT_EQ(FileCountText(list.rows.size()), L"4 Dateien");
    // The listing told the times: no file was asked for its date separately.
    EXPECT_EQ(fs.inspections, 0);

    // A new second folder: the rows only the old one had go, the others lose column 3.
    fs.AddFolder(L"E:\\Empty");
    FillFromFolder(list, Side::Second, L"E:\\Empty\\", fs, events);
    EXPECT_EQ(Column(list, 1), (std::vector<std::wstring>{L"only-left.txt", L"Readme.TXT", L"Sub\\both.txt"}));
    EXPECT_EQ(Column(list, 3), (std::vector<std::wstring>(3, L"")));

    // A new first folder starts a new list.
    FillFromFolder(list, Side::First, L"E:\\Empty\\", fs, events);
    EXPECT_TRUE(list.rows.empty());
    EXPECT_EQ(FileCountText(list.rows.size()), L"0 Dateien");
}

TEST(FillFromFolder, NamesDifferingOnlyInCaseKeepTheirOwnRows) {
    MemoryFileSystem fs(NameCase::Sensitive);  // as a Linux disk under Wine can be
    fs.AddFile(L"C:\\L\\Name.txt", "1");
    fs.AddFile(L"D:\\R\\name.txt", "1");
    fs.AddFile(L"D:\\R\\NAME.TXT", "1");
    ComparisonList list;
    RecordingEvents events;
    FillFromFolder(list, Side::First, L"C:\\L\\", fs, events);
    FillFromFolder(list, Side::Second, L"D:\\R\\", fs, events);
    EXPECT_EQ(Column(list, 1), (std::vector<std::wstring>{L"", L"Name.txt"}));
    EXPECT_EQ(Column(list, 3), (std::vector<std::wstring>{L"NAME.TXT", L"name.txt"}));
}

TEST(FillFromFolder, SecondBeforeFirstAndDriveRoot) {
    MemoryFileSystem fs;
    fs.AddFile(L"X:\\top.txt", "1");
    fs.AddFile(L"X:\\d\\in.txt", "1");
    ComparisonList list;
    RecordingEvents events;
    FillFromFolder(list, Side::Second, L"X:\\", fs, events);
    EXPECT_EQ(list.rightFolder, L"X:\\");
    EXPECT_EQ(Column(list, 1), (std::vector<std::wstring>(2, L"")));
    EXPECT_EQ(Column(list, 3), (std::vector<std::wstring>{L"top.txt", L"d\\in.txt"}));
    FillFromFolder(list, Side::First, L"X:\\", fs, events);
    EXPECT_EQ(Column(list, 1), (std::vector<std::wstring>{L"d\\in.txt", L"top.txt"}));
    EXPECT_EQ(list.rightFolder, L"X:\\");  // a first drop keeps the second folder
}

TEST(FillFromFolder, HandsEventsOnEvery64thFileUnlessFaster) {
    MemoryFileSystem fs;
    for (int i = 0; i < 130; ++i) fs.AddFile(L"C:\\L\\f" + std::to_wstring(i), "");
    for (bool faster : {false, true}) {
        ComparisonList list;
        RecordingEvents events;
        events.faster = faster;
        FillFromFolder(list, Side::First, L"C:\\L\\", fs, events);
        EXPECT_EQ(list.rows.size(), 130u);
        EXPECT_EQ(events.handedOn, faster ? 1 : 3) << faster;  // the listing, then files 64 and 128
    }
}

TEST(ColumnClick, SameColumnFlipsOtherColumnKeepsOrder) {
    ComparisonList list;
    list.rows = {{L"b", L"", L"Y", L"", L""}, {L"A", L"", L"z", L"", L""}, {L"c", L"", L"x", L"", L""}};
    ColumnClick(list, 1);
    EXPECT_EQ(Column(list, 1), (std::vector<std::wstring>{L"A", L"b", L"c"}));
    ColumnClick(list, 1);
    EXPECT_EQ(Column(list, 1), (std::vector<std::wstring>{L"c", L"b", L"A"}));
    ColumnClick(list, 3);
    EXPECT_EQ(Column(list, 3), (std::vector<std::wstring>{L"z", L"Y", L"x"}));
    EXPECT_EQ(list.sort.column, 2);
    EXPECT_FALSE(list.sort.ascending);
}
