#include "folder-comparison/core/SafeCopy.h"
#include "toolbox/testing/MemoryFileSystem.h"

#include <gtest/gtest.h>

using namespace sondrak;
using namespace toolbox::testing;

// A copy that cannot replace its target removes its own temporary file, read-only as its source
// was, and keeps the cause of the failure.
TEST(SafeCopy, AFailedReplacementLeavesOnlyTheFilesThatWereThere) {
    MemoryFileSystem fs;
    fs.AddFile(L"C:\\L\\big.bin", "new", MemoryFileSystem::kDefaultTime, toolbox::kReadOnly);
    fs.AddFile(L"D:\\R\\big.bin", "old");
    fs.Fail(kRenameOp, L"D:\\R\\big.bin", -1, 0, toolbox::kErrorSharingViolation);
    EXPECT_FALSE(SafeCopy(fs, L"C:\\L\\big.bin", L"D:\\R\\big.bin"));
    EXPECT_EQ(fs.LastError(), toolbox::kErrorSharingViolation);
    EXPECT_EQ(fs.Paths(), (std::vector<std::wstring>{L"C:\\L\\big.bin", L"D:\\R\\big.bin"}));
    EXPECT_EQ(fs.Content(L"D:\\R\\big.bin"), "old");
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
