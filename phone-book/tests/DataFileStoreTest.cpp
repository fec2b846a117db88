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

// WENDAL.DAT lost, or a save stopped before the earlier file had its name again: the start
// takes the backup back and says so; a new book is made only when there is nothing to take.
TEST(DataFileStore, AMissingFileIsTakenBackFromItsBackup) {
    const std::string cut = kNew.substr(0, kNew.size() - 5);
    const wchar_t *bak = kBackupFile, *aside = kOldBackupFile, *temp = kTempFile;
    const std::string *previous = &kPrevious, *older = &kOlder;
    struct Case {
        const char* what;
        std::vector<std::pair<const wchar_t*, const std::string*>> files;
        const wchar_t *loaded, *file, *backup;
        bool restored;
    } cases[] = {
        {"only the backup", {{bak, previous}}, L"Bisher", L"Bisher", L"Bisher", true},
        {"backup and the one set aside", {{bak, previous}, {aside, older}}, L"Bisher", L"Bisher", L"Bisher", true},
        {"only the backup set aside", {{aside, older}}, L"Älter", L"Älter", L"Älter", true},
        {"cut, the backup set aside", {{temp, &cut}, {aside, older}}, L"Älter", L"Älter", L"Älter", true},
        {"cut, rotated", {{temp, &cut}, {bak, previous}, {aside, older}}, L"Bisher", L"Bisher", L"Älter", true},
        {"new file whole", {{temp, &kNew}, {bak, previous}}, L"Neu", L"Neu", L"Bisher", false},
        {"nothing", {}, L"not read", L"-", L"-", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        MemoryFolder files;
        for (const auto& [name, bytes] : c.files) files.fs.AddFile(name, *bytes);
        const LoadResult loaded = LoadDataFile(files);
        EXPECT_EQ(LoadedBook(loaded), c.loaded);
        EXPECT_EQ(loaded.restored, c.restored);
        EXPECT_EQ(BookIn(files.fs, files, kDataFile), c.file);
        EXPECT_EQ(BookIn(files.fs, files, kBackupFile), c.backup);
        EXPECT_TRUE(files.fs.Paths(L"~*").empty());  // no temporary file stays behind
        if (!c.restored) continue;
        // The next save keeps the file taken back as its backup.
        PhoneBook next = BookWith(L"Danach");
        ASSERT_TRUE(SaveDataFile(files, next));
        EXPECT_EQ(BookIn(files.fs, files, kBackupFile), c.file);
    }
}

// A backup that cannot be read or is no phone book, a folder in the file's place, a copy that
// cannot be made: the start says so and makes nothing.
TEST(DataFileStore, WhatCannotBeTakenBackIsLeftAsItIs) {
    struct Case {
        const char* what;
        void (*lay)(MemoryFileSystem&);
        LoadStatus status;
        const wchar_t* file;
    } cases[] = {
        {"backup held by another program",
         [](MemoryFileSystem& fs) {
             fs.AddFile(kBackupFile, kPrevious);
             fs.Fail(kOpenOp, kBackupFile, -1, 0, toolbox::kErrorSharingViolation);
         },
         LoadStatus::Unreadable, kBackupFile},
        {"backup of another program", [](MemoryFileSystem& fs) { fs.AddFile(kBackupFile, "[Sicherung]\r\n"); },
         LoadStatus::Incompatible, kBackupFile},
        {"copy cannot be made",
         [](MemoryFileSystem& fs) {
             fs.AddFile(kBackupFile, kPrevious);
             fs.Fail(kCreateOp, L"", -1, 0, toolbox::kErrorAccessDenied);
         },
         LoadStatus::NotRestored, kDataFile},
        {"copy cannot get its name",
         [](MemoryFileSystem& fs) {
             fs.AddFile(kBackupFile, kPrevious);
             fs.Fail(kRenameOp, L"", -1, 0, toolbox::kErrorAccessDenied);
         },
         LoadStatus::NotRestored, kDataFile},
        {"a folder has the file's name",
         [](MemoryFileSystem& fs) {
             fs.AddFolder(kDataFile);
             fs.AddFile(kBackupFile, kPrevious);
         },
         LoadStatus::Unreadable, kDataFile},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        MemoryFileSystem fs;
        const DataFolder folder{fs, {}};
        c.lay(fs);
        const auto before = fs.Files(L"");
        const LoadResult loaded = LoadDataFile(folder);
        EXPECT_EQ(loaded.status, c.status);
        EXPECT_STREQ(loaded.file, c.file);
        EXPECT_FALSE(loaded.restored);
        EXPECT_EQ(fs.Files(L""), before);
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
