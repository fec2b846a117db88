// The seam over Win32 on real files: what the cores rely on, where Windows and Wine differ.
#include "TempFolder.h"
#include "Win32FileSystem.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace toolbox;
using platform::testkit::TempFolder;

TEST(Win32FileSystem, InspectsAndListsWithoutDots) {
    TempFolder temp;
    temp.Add(L"Brief.TXT", "abc");
    temp.AddFolder(L"sub");
    SetFileAttributesW(temp.Path(L"Brief.TXT").c_str(), FILE_ATTRIBUTE_HIDDEN);
    Win32FileSystem fs;
    const auto facts = fs.Inspect(temp.Path(L"brief.txt"));
    ASSERT_TRUE(facts);
    EXPECT_FALSE(facts->folder);
    EXPECT_EQ(facts->size, 3u);
    EXPECT_TRUE(facts->attributes & kHidden);
    EXPECT_GE(facts->modified.year, 2020);
    EXPECT_EQ(fs.StoredName(temp.Path(L"brief.txt")), L"Brief.TXT");
    EXPECT_FALSE(fs.StoredName(temp.Path(L"*.txt")));
    EXPECT_TRUE(fs.IsFolder(temp.Path(L"sub")));
    EXPECT_TRUE(fs.IsFile(temp.Path(L"Brief.TXT")));
    EXPECT_FALSE(fs.Exists(L""));

    std::vector<FolderEntry> entries;
    ASSERT_TRUE(fs.ListFolder(temp.Path(), entries));
    ASSERT_EQ(entries.size(), 2u);
    std::sort(entries.begin(), entries.end(), [](auto& a, auto& b) { return a.name < b.name; });
    EXPECT_EQ(entries[0].name, L"Brief.TXT");
    EXPECT_EQ(entries[0].size, 3u);
    EXPECT_EQ(entries[0].modified, facts->modified);
    EXPECT_TRUE(entries[0].attributes & kHidden);
    EXPECT_TRUE(entries[1].folder);
    EXPECT_TRUE(fs.ListFolder(temp.Path(L"sub\\"), entries));
    EXPECT_TRUE(entries.empty());
    EXPECT_FALSE(fs.ListFolder(temp.Path(L"missing\\"), entries));
}

TEST(Win32FileSystem, RenameNeverReplacesAndReplaceSparesReadOnlyFiles) {
    TempFolder temp;
    temp.Add(L"a", "A");
    temp.Add(L"b", "B");
    Win32FileSystem fs;
    EXPECT_FALSE(fs.Rename(temp.Path(L"a"), temp.Path(L"b")));
    EXPECT_FALSE(fs.CopyToNew(temp.Path(L"a"), temp.Path(L"b")));
    temp.SetReadOnly(L"b", true);
    EXPECT_FALSE(fs.Replace(temp.Path(L"a"), temp.Path(L"b")));
    EXPECT_FALSE(fs.Delete(temp.Path(L"b")));
    EXPECT_TRUE(fs.MakeWritable(temp.Path(L"b")));
    EXPECT_TRUE(fs.Replace(temp.Path(L"a"), temp.Path(L"b")));
    EXPECT_EQ(temp.Read(L"b"), "A");
    EXPECT_EQ(temp.Names(), (std::set<std::wstring>{L"b"}));
}

TEST(Win32FileSystem, WritesAndReadsWholeAndInParts) {
    TempFolder temp;
    Win32FileSystem fs;
    EXPECT_TRUE(fs.WriteWhole(temp.Path(L"f"), "0123456789"));
    EXPECT_EQ(fs.ReadWhole(temp.Path(L"f")), "0123456789");
    EXPECT_FALSE(fs.ReadWhole(temp.Path(L"missing")));
    auto in = fs.OpenRead(temp.Path(L"f"));
    ASSERT_TRUE(in);
    EXPECT_EQ(in->Length(), 10u);
    char buffer[8];
    EXPECT_TRUE(in->ReadAt(6, buffer, 4));
    EXPECT_EQ(std::string(buffer, 4), "6789");
    EXPECT_FALSE(in->ReadAt(8, buffer, 4));  // a short read
    EXPECT_TRUE(in->ReadAt(0, buffer, 2));
    EXPECT_EQ(in->Read(buffer, 8), 8);  // on from where the last read stopped
    EXPECT_EQ(std::string(buffer, 8), "23456789");
    EXPECT_EQ(in->Read(buffer, 8), 0);

    std::wstring temporary;
    auto out = fs.CreateTemporary(temp.Path(), temporary);
    ASSERT_TRUE(out);
    EXPECT_EQ(out->Write("xyz", 3), 3u);
    EXPECT_TRUE(out->Close());
    EXPECT_EQ(fs.ReadWhole(temporary), "xyz");
    EXPECT_FALSE(fs.CreateTemporary(temp.Path(L"missing\\"), temporary));
    EXPECT_FALSE(fs.Create(temp.Path(L"missing\\f")));
    EXPECT_TRUE(fs.CreateFolder(temp.Path(L"new")));
    EXPECT_FALSE(fs.CreateFolder(temp.Path(L"new")));
}
