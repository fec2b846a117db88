#include "folder-comparison/core/SafeCopy.h"
#include "folder-comparison/tests/TempTree.h"
#include "toolbox/shell/Win32FileSystem.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace sondrak;
using namespace sondrak::fakes;
using toolbox::FolderEntry;
using toolbox::Win32FileSystem;

namespace {

constexpr FileTime kTime{1979, 6, 15, 23, 59, 58};

bool SameTime(const FileTime& a, const FileTime& b) {
    return a.year == b.year && a.month == b.month && a.day == b.day && a.hour == b.hour && a.minute == b.minute &&
           a.second == b.second;
}

}  // namespace

TEST(Win32FileSystem, ListsNamesKindsAndTimes) {
    TempTree tree;
    tree.Write(L"f.txt", "abc", kTime);
    tree.MakeFolder(L"sub");
    Win32FileSystem fs;
    std::vector<FolderEntry> entries;
    ASSERT_TRUE(fs.ListFolder(tree.Root(), entries));
    auto f = std::find_if(entries.begin(), entries.end(), [](const FolderEntry& e) { return e.name == L"f.txt"; });
    ASSERT_NE(f, entries.end());
    EXPECT_FALSE(f->folder);
    ASSERT_TRUE(f->modified);
    EXPECT_TRUE(SameTime(*f->modified, kTime));
    EXPECT_TRUE(
        std::any_of(entries.begin(), entries.end(), [](const FolderEntry& e) { return e.name == L"sub" && e.folder; }));
    EXPECT_FALSE(fs.ListFolder(tree.Path(L"missing\\"), entries));
    EXPECT_EQ(fs.Inspect(tree.Path(L"f.txt"))->size, 3u);
    EXPECT_TRUE(fs.Inspect(tree.Path(L"sub"))->folder);
    EXPECT_TRUE(fs.IsFolder(tree.Path(L"sub")));
    EXPECT_FALSE(fs.IsFolder(tree.Path(L"f.txt")));
}

TEST(Win32FileSystem, SafeCopyKeepsTheTimeAndNeverDamagesTheTarget) {
    TempTree tree;
    tree.Write(L"src.txt", "new contents", kTime);
    tree.Write(L"dst.txt", "old", {2005, 1, 1, 0, 0, 0});
    Win32FileSystem fs;
    // A read-only target cannot be replaced: the copy fails and leaves it as it was.
    tree.SetReadOnly(L"dst.txt", true);
    EXPECT_FALSE(SafeCopy(fs, tree.Path(L"src.txt"), tree.Path(L"dst.txt")));
    EXPECT_EQ(tree.Read(L"dst.txt"), "old");
    EXPECT_EQ(tree.Files(), (std::vector<std::wstring>{L"dst.txt", L"src.txt"}));
    tree.SetReadOnly(L"dst.txt", false);
    EXPECT_TRUE(SafeCopy(fs, tree.Path(L"src.txt"), tree.Path(L"dst.txt")));
    EXPECT_EQ(tree.Read(L"dst.txt"), "new contents");
    EXPECT_TRUE(SameTime(tree.TimeOf(L"dst.txt"), kTime));
    EXPECT_TRUE(SafeCopy(fs, tree.Path(L"src.txt"), tree.Path(L"a\\b\\new.txt")));
    EXPECT_EQ(tree.Read(L"a\\b\\new.txt"), "new contents");
    EXPECT_FALSE(SafeCopy(fs, tree.Path(L"missing.txt"), tree.Path(L"dst.txt")));
    EXPECT_EQ(tree.Read(L"dst.txt"), "new contents");
    EXPECT_EQ(tree.Files().size(), 3u);
}

TEST(Win32FileSystem, ReadOnlyFileCannotBeDeleted) {
    TempTree tree;
    tree.Write(L"f", "1");
    tree.SetReadOnly(L"f", true);
    Win32FileSystem fs;
    EXPECT_FALSE(fs.Delete(tree.Path(L"f")));
    tree.SetReadOnly(L"f", false);
    EXPECT_TRUE(fs.Delete(tree.Path(L"f")));
    EXPECT_FALSE(tree.Exists(L"f"));
}
