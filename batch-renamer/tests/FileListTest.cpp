#include "batch-renamer/core/FileList.h"
#include "toolbox/testing/MemoryFileSystem.h"

#include <gtest/gtest.h>

using namespace pilko;
using toolbox::testing::MemoryFileSystem;

namespace {

std::vector<std::wstring> OldNames(const FileList& list) {
    std::vector<std::wstring> names;
    for (const FileEntry& e : list.Entries()) names.push_back(e.oldName);
    return names;
}

class RecordingProgress : public Progress {
public:
    void Start(int maximum) override { this->maximum = maximum; }
    void Set(int value) override { values.push_back(value); }
    int maximum = -1;
    std::vector<int> values;
};

}  // namespace

TEST(FileEntry, SplitsThePath) {
    struct Case {
        const wchar_t* path;
        const wchar_t* oldName;
        const wchar_t* folder;
        const wchar_t* type;
        const wchar_t* nameOnly;
    };
    const Case cases[] = {
        {L"C:\\Daten\\Brief.an.Max.txt", L"Brief.an.Max.txt", L"C:\\Daten\\", L"txt", L"Brief.an.Max"},
        {L"C:\\Daten\\LIESMICH", L"LIESMICH", L"C:\\Daten\\", L"", L"LIESMICH"},
        {L"C:\\Da.ten\\LIESMICH", L"LIESMICH", L"C:\\Da.ten\\", L"", L"LIESMICH"},
        {L"C:\\Daten\\.profile", L".profile", L"C:\\Daten\\", L"profile", L""},
        {L"C:x.y", L"x.y", L"C:", L"y", L"x"},
        {L"bare", L"bare", L"", L"", L"bare"},
    };
    for (const Case& c : cases) {
        const FileEntry e = MakeEntry(c.path, {});
        EXPECT_EQ(e.oldName, c.oldName) << c.path;
        EXPECT_EQ(e.folder, c.folder) << c.path;
        EXPECT_EQ(e.type, c.type) << c.path;
        EXPECT_EQ(e.nameOnly, c.nameOnly) << c.path;
        EXPECT_EQ(e.path, c.path);
        EXPECT_TRUE(e.marked);
    }
}

TEST(FileEntry, SizeTextAndKey) {
    const std::pair<double, const wchar_t*> sizes[] = {
        {0, L" Byte"},
        {1023, L"1023 Byte"},
        {1024, L"1024 Byte"},
        {1025, L"1,001 KB"},
        {1088, L"1,063 KB"},
        {1536, L"1,5 KB"},
        {1048576, L"1 MB"},
        {1572864, L"1,5 MB"},
        {1073741824.0 * 3, L"3 GB"},
        {1099511627776.0 * 2.25, L"2,25 TB"},
    };
    for (const auto& [bytes, text] : sizes) EXPECT_EQ(KMGTStr(bytes), text) << bytes;
    EXPECT_EQ(MakeEntry(L"a", {false, 255, {}}).sizeKey, L"000000FF");
    EXPECT_EQ(MakeEntry(L"a", {false, 0x123456789ull, {}}).sizeKey, L"123456789");
}

TEST(FileEntry, DateTextAndKey) {
    struct Case {
        FileStamp stamp;
        const wchar_t* text;
        const wchar_t* key;
    };
    const Case cases[] = {
        {{1998, 3, 7, 14, 5, 9}, L"07.03.1998 14:05:09", L"1998030714:05:09"},
        {{1999, 12, 31, 23, 59, 59}, L"31.12.1999 23:59:59", L"1999123123:59:59"},
        {{2000, 1, 1, 0, 0, 1}, L"01.01.2000 00:00:01", L"2000010100:00:01"},
        {{1979, 5, 1, 8, 0, 0}, L"01.05.1979 08:00:00", L"1979050108:00:00"},  // the real year, not 2079
        {{1980, 5, 1, 8, 0, 0}, L"01.05.1980 08:00:00", L"1980050108:00:00"},
        // exactly midnight has no time part
        {{2001, 2, 3, 0, 0, 0}, L"03.02.2001 ", L"20010203"},
    };
    for (const Case& c : cases) {
        const FileEntry e = MakeEntry(L"x", {false, 0, c.stamp});
        EXPECT_EQ(e.modified, c.text);
        EXPECT_EQ(e.dateKey, c.key);
    }
}

TEST(FileList, DropSkipsWhatDoesNotBelong) {
    MemoryFileSystem fs;
    fs.AddFile(L"C:\\d\\b.txt");
    fs.AddFile(L"C:\\d\\a.txt");
    fs.AddFolder(L"C:\\d\\sub");
    FileList list;
    RecordingProgress progress;
    // a folder, a path with "?", a vanished file, a duplicate in the same drop
    EXPECT_EQ(list.Drop({L"C:\\d\\b.txt", L"C:\\d\\sub", L"C:\\d\\?.txt", L"C:\\d\\gone.txt", L"C:\\d\\a.txt",
                         L"C:\\d\\b.txt"},
                        fs, &progress),
              2u);
    EXPECT_EQ(OldNames(list), (std::vector<std::wstring>{L"a.txt", L"b.txt"}));
    EXPECT_EQ(progress.maximum, 6);
    EXPECT_EQ(progress.values, (std::vector<int>{1, 2, 3, 4, 5, 6, 0}));
    // the same files again add nothing; the path is compared exactly
    fs.AddFile(L"C:\\d\\A.TXT");
    EXPECT_EQ(list.Drop({L"C:\\d\\a.txt", L"C:\\d\\b.txt"}, fs), 0u);
    EXPECT_EQ(list.Drop({L"C:\\d\\A.TXT"}, fs), 1u);
    EXPECT_EQ(list.Count(), 3u);
    EXPECT_EQ(list.MarkedCount(), 3u);
}

TEST(FileList, SortsByClickedColumnAndFlipsOnSecondClick) {
    MemoryFileSystem fs;
    fs.AddSizedFile(L"C:\\d\\b.doc", 5000000000ull, {1999, 1, 1, 1, 0, 0});  // beyond 4 GiB
    fs.AddSizedFile(L"C:\\d\\A.txt", 300, {2001, 1, 1, 1, 0, 0});
    fs.AddSizedFile(L"C:\\d\\c.bin", 0x10000000, {1998, 1, 1, 1, 0, 0});
    FileList list;
    list.Drop({L"C:\\d\\b.doc", L"C:\\d\\A.txt", L"C:\\d\\c.bin"}, fs);
    using V = std::vector<std::wstring>;
    EXPECT_EQ(OldNames(list), (V{L"A.txt", L"b.doc", L"c.bin"}));  // first column, ignoring case
    list.ColumnClick(4);                                           // "Größe"
    EXPECT_EQ(OldNames(list), (V{L"A.txt", L"c.bin", L"b.doc"}));
    list.ColumnClick(4);
    EXPECT_EQ(OldNames(list), (V{L"b.doc", L"c.bin", L"A.txt"}));
    list.ColumnClick(5);  // "Typ" in the order now in force
    EXPECT_EQ(OldNames(list), (V{L"A.txt", L"b.doc", L"c.bin"}));
    list.ColumnClick(6);  // "Letzte Änderung", descending
    EXPECT_EQ(OldNames(list), (V{L"A.txt", L"b.doc", L"c.bin"}));
    list.ColumnClick(6);
    EXPECT_EQ(OldNames(list), (V{L"c.bin", L"b.doc", L"A.txt"}));
    // after a move sorting is off: the same header flips the order without sorting
    list.Select(kMarkNone);
    list.Entries()[2].marked = true;
    ASSERT_TRUE(list.Move(true));
    EXPECT_EQ(OldNames(list), (V{L"c.bin", L"A.txt", L"b.doc"}));
    list.ColumnClick(6);
    EXPECT_EQ(OldNames(list), (V{L"c.bin", L"A.txt", L"b.doc"}));
    EXPECT_FALSE(list.Ascending());
    list.ColumnClick(1);
    EXPECT_EQ(OldNames(list), (V{L"c.bin", L"b.doc", L"A.txt"}));
}

TEST(FileList, DateOrderAcrossCenturies) {
    MemoryFileSystem fs;
    fs.AddSizedFile(L"C:\\d\\neu", 0, {2001, 1, 1, 1, 0, 0});
    fs.AddSizedFile(L"C:\\d\\alt", 0, {1979, 1, 1, 1, 0, 0});
    fs.AddSizedFile(L"C:\\d\\mitte", 0, {1981, 1, 1, 1, 0, 0});
    FileList list;
    list.Drop({L"C:\\d\\neu", L"C:\\d\\alt", L"C:\\d\\mitte"}, fs);
    list.ColumnClick(6);  // "Letzte Änderung", ascending
    EXPECT_EQ(OldNames(list), (std::vector<std::wstring>{L"alt", L"mitte", L"neu"}));
}

TEST(FileList, MovesMarkedEntries) {
    struct Case {
        std::vector<int> marked;
        bool up;
        bool moved;
        std::vector<std::wstring> order;
    };
    using V = std::vector<std::wstring>;
    const Case cases[] = {
        {{2, 3}, true, true, V{L"2", L"3", L"1", L"4", L"5"}},  {{2, 3}, false, true, V{L"1", L"4", L"2", L"3", L"5"}},
        {{2, 4}, true, true, V{L"2", L"1", L"4", L"3", L"5"}},  {{2, 4}, false, true, V{L"1", L"3", L"2", L"5", L"4"}},
        {{1, 3}, true, false, V{L"1", L"2", L"3", L"4", L"5"}}, {{5}, false, false, V{L"1", L"2", L"3", L"4", L"5"}},
        {{}, true, true, V{L"1", L"2", L"3", L"4", L"5"}},
    };
    for (const Case& c : cases) {
        FileList list;
        for (int i = 1; i <= 5; ++i) {
            FileEntry e = MakeEntry(std::to_wstring(i), {});
            e.newName = L"n";
            e.marked = std::find(c.marked.begin(), c.marked.end(), i) != c.marked.end();
            list.Entries().push_back(e);
        }
        EXPECT_EQ(list.Move(c.up), c.moved);
        EXPECT_EQ(OldNames(list), c.order);
        for (const FileEntry& e : list.Entries()) {
            const bool wasMarked = std::find(c.marked.begin(), c.marked.end(), std::stoi(e.oldName)) != c.marked.end();
            EXPECT_EQ(e.marked, wasMarked);
            // a moved entry waits for the next check for its new name
            EXPECT_EQ(e.newName, wasMarked && c.moved ? kUnknownName : L"n") << e.oldName;
        }
    }
}

TEST(FileList, MarksAllNoneOrInverse) {
    FileList list;
    for (const wchar_t* p : {L"a", L"b", L"c"}) list.Entries().push_back(MakeEntry(p, {}));
    list.Entries()[1].marked = false;
    list.Select(kMarkInvert);
    EXPECT_EQ(list.MarkedCount(), 1u);
    EXPECT_TRUE(list.Entries()[1].marked);
    list.Select(kMarkNone);
    EXPECT_EQ(list.MarkedCount(), 0u);
    list.Select(kMarkAll);
    EXPECT_EQ(list.MarkedCount(), 3u);
}
