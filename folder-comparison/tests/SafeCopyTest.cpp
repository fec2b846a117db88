#include "folder-comparison/core/SafeCopy.h"
#include "toolbox/testing/MemoryFileSystem.h"

#include <gtest/gtest.h>

using namespace sondrak;
using namespace toolbox::testing;

TEST(SafeCopy, ATemporaryFileLeftByAStoppedCopyIsReplaced) {
    for (const unsigned attributes : {0u, unsigned{toolbox::kReadOnly}}) {
        MemoryFileSystem fs;
        fs.AddFile(L"C:\\L\\big.bin", "new");
        fs.AddFile(L"D:\\R\\big.bin", "old");
        fs.AddFile(L"D:\\R\\~big.bin.neu", "ne");              // the copy was killed half-way
        fs.SetAttributes(L"D:\\R\\~big.bin.neu", attributes);  // as its source had them
        EXPECT_TRUE(SafeCopy(fs, L"C:\\L\\big.bin", L"D:\\R\\big.bin")) << attributes;
        EXPECT_EQ(fs.ReadWhole(L"D:\\R\\big.bin"), "new") << attributes;
        EXPECT_FALSE(fs.Exists(L"D:\\R\\~big.bin.neu")) << attributes;
    }
}

TEST(SafeCopy, PreparePathCreatesEveryMissingFolderOutermostFirst) {
    MemoryFileSystem fs;
    fs.AddFolder(L"D:\\R");
    EXPECT_EQ(PreparePath(fs, L"D:\\R\\a\\b\\c.txt"), 0);
    EXPECT_TRUE(fs.IsFolder(L"D:\\R\\a\\b"));
    EXPECT_FALSE(fs.Exists(L"D:\\R\\a\\b\\c.txt"));  // no empty target is left before the copy
    fs.Fail(kChangeOps, L"D:\\R\\x", -1);
    EXPECT_EQ(PreparePath(fs, L"D:\\R\\x\\y\\c.txt"), 2);
    EXPECT_TRUE(IsFullPath(L"\\\\server\\share\\f"));
    EXPECT_FALSE(IsFullPath(L"f.txt"));
    EXPECT_FALSE(IsFullPath(L"C:\\"));
}
