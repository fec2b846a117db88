#include "phone-book/core/DataFileStore.h"
#include "phone-book/core/Entry.h"
#include "phone-book/tests/SampleBook.h"
#include "phone-book/tests/StoppedSave.h"
#include "toolbox/testing/MemoryFileSystem.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace wendal;
using namespace wendal::samples;
using namespace toolbox::testing;

namespace {

// The phone book's files in the current folder of a file system in memory.
struct MemoryFolder {
    MemoryFileSystem fs;
    DataFolder folder{fs, {}};
    operator const DataFolder&() const { return folder; }
};

}  // namespace

TEST(DataFileStore, ASaveStoppedAtAnyStepLosesNothingAtTheNextStart) {
    ExpectEachStoppedSaveToLoseNothing<MemoryFileSystem>({});
}

TEST(DataFileStore, AStoppedSaveWhoseNewFileIsNotWholeIsTakenBack) {
    ExpectAStoppedSaveWithoutItsWholeFileToBeTakenBack<MemoryFileSystem>({});
}

TEST(DataFileStore, AStoppedSaveIsReadEvenWhenItsFilesCannotBeRenamed) {
    for (const bool whole : {true, false}) {
        SCOPED_TRACE(whole);
        MemoryFileSystem fs;
        const DataFolder folder{fs, {}};
        fs.AddFile(kTempFile, whole ? kNew : "");
        fs.AddFile(kBackupFile, kPrevious);
        fs.Fail(toolbox::testing::kRenameOp);
        EXPECT_EQ(LoadedBook(LoadDataFile(folder)), whole ? L"Neu" : L"Bisher");
        EXPECT_EQ(fs.Content(kBackupFile), kPrevious);
    }
}

TEST(DataFileStore, Loading) {
    MemoryFolder files;
    EXPECT_EQ(LoadDataFile(files).status, LoadStatus::NotFound);

    files.fs.AddFile(kDataFile, Bytes(BookWith(L"Anna")));
    auto loaded = LoadDataFile(files);
    EXPECT_EQ(loaded.status, LoadStatus::Read);
    EXPECT_EQ(loaded.book.lists[0], BookWith(L"Anna").lists[0]);

    files.fs.AddFile(
        kDataFile,
        "[WENDAL VERSION 2.0]\r\n1,1,0,\"\",0,\"00\",\"49\",12,\"\",\"\",0\r\n\"a\"\r\n\"b\"\r\n\"c\"\r\n\"d\"\r\n");
    EXPECT_EQ(LoadDataFile(files).status, LoadStatus::ReadVersion20);

    files.fs.AddFile(kDataFile, "[wendal version 2.2]\r\n");
    EXPECT_EQ(LoadDataFile(files).status, LoadStatus::Incompatible);
    EXPECT_EQ(files.fs.Content(kDataFile), "[wendal version 2.2]\r\n");  // left untouched

    // A file that cannot be read is not taken for an incompatible one, and the cause is kept.
    files.fs.Fail(toolbox::testing::kOpenOp, kDataFile, -1, 0, toolbox::kErrorSharingViolation);
    EXPECT_EQ(LoadDataFile(files).status, LoadStatus::Unreadable);
    EXPECT_EQ(files.fs.LastError(), toolbox::kErrorSharingViolation);
}

TEST(DataFileStore, EachSaveKeepsThePreviousFileAsBackup) {
    MemoryFolder files;
    PhoneBook first = BookWith(L"Erste"), second = BookWith(L"Zweite");
    ASSERT_TRUE(SaveDataFile(files, first));
    EXPECT_FALSE(files.fs.Exists(kBackupFile));
    ASSERT_TRUE(SaveDataFile(files, second));
    EXPECT_EQ(files.fs.Content(kBackupFile), Bytes(BookWith(L"Erste")));
    EXPECT_EQ(files.fs.Content(kDataFile), Bytes(BookWith(L"Zweite")));
    PhoneBook third = BookWith(L"Dritte");
    ASSERT_TRUE(SaveDataFile(files, third));
    EXPECT_EQ(files.fs.Content(kBackupFile), Bytes(BookWith(L"Zweite")));
    EXPECT_EQ(files.fs.Paths().size(), 2u);  // no temporary file stays behind
}

// A failed save keeps both earlier files, and the cause of the step that failed stays for the
// user's box.
TEST(DataFileStore, FailedSaveKeepsBothEarlierFiles) {
    using toolbox::kErrorDiskFull, toolbox::kErrorSharingViolation;
    struct Case {
        const char* what;
        void (*breakIt)(MemoryFolder&);
        unsigned long cause;
    } cases[] = {
        {"write fails", [](MemoryFolder& f) { f.fs.Fail(kWriteOp, kTempFile, -1, 0, kErrorDiskFull); }, kErrorDiskFull},
        {"backup cannot be set aside",
         [](MemoryFolder& f) { f.fs.Fail(kRenameOp, kBackupFile, -1, 0, kErrorSharingViolation); },
         kErrorSharingViolation},
        {"a leftover cannot be removed",
         [](MemoryFolder& f) {
             f.fs.AddFile(kOldBackupFile, "old");
             f.fs.Fail(kDeleteOp, kOldBackupFile, -1, 0, kErrorSharingViolation);
         },
         kErrorSharingViolation},
        {"file cannot become the backup",
         [](MemoryFolder& f) { f.fs.Fail(kRenameOp, kDataFile, -1, 0, kErrorSharingViolation); },
         kErrorSharingViolation},
        {"the old backup cannot be removed at the end",
         [](MemoryFolder& f) { f.fs.Fail(kDeleteOp, kOldBackupFile, -1, 0, kErrorSharingViolation); },
         kErrorSharingViolation},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        MemoryFolder files;
        files.fs.AddFile(kDataFile, "dat");
        files.fs.AddFile(kBackupFile, "bak");
        c.breakIt(files);
        PhoneBook book = BookWith(L"Neu");
        EXPECT_FALSE(SaveDataFile(files, book));
        EXPECT_EQ(files.fs.Content(kDataFile), "dat");
        EXPECT_EQ(files.fs.Content(kBackupFile), "bak");
        EXPECT_FALSE(files.fs.Exists(kTempFile));
        EXPECT_EQ(files.fs.LastError(), c.cause);
    }
}

TEST(DataFileStore, FailedFinalRenamePutsTheFileBack) {
    // Only the rename away from the temporary name fails, not the writing of the file.
    struct FinalRenameFails : MemoryFileSystem {
        bool Rename(const std::wstring& from, const std::wstring& to) override {
            return from != kTempFile && MemoryFileSystem::Rename(from, to);
        }
    };
    struct {
        FinalRenameFails fs;
        DataFolder folder{fs, {}};
        operator const DataFolder&() const { return folder; }
    } files;
    files.fs.AddFile(kDataFile, "dat");
    files.fs.AddFile(kBackupFile, "bak");
    PhoneBook book = BookWith(L"Neu");
    EXPECT_FALSE(SaveDataFile(files, book));
    EXPECT_EQ(files.fs.Content(kDataFile), "dat");
    EXPECT_EQ(files.fs.Content(kBackupFile), "bak");
    EXPECT_EQ(files.fs.Paths().size(), 2u);
    EXPECT_FALSE(files.fs.Exists(kTempFile));
}

TEST(DataFileStore, ReadOnlyFilesFromACdDoNotStopLaterSaves) {
    for (const wchar_t* readOnlyFile : {kDataFile, kBackupFile}) {
        SCOPED_TRACE(std::filesystem::path(readOnlyFile).string());
        MemoryFolder files;
        files.fs.AddFile(kDataFile, "dat");
        files.fs.AddFile(kBackupFile, "bak");
        files.fs.SetAttributes(readOnlyFile, toolbox::kReadOnly);
        for (const wchar_t* name : {L"Eins", L"Zwei", L"Drei", L"Vier"}) {
            PhoneBook book = BookWith(name);
            ASSERT_TRUE(SaveDataFile(files, book));
            EXPECT_EQ(files.fs.Content(kDataFile), Bytes(BookWith(name)));
            EXPECT_EQ(files.fs.Paths().size(), 2u);  // no WENDAL.BK$ stays behind
        }
    }
}
