#pragma once
// Saves stopped between their steps (a crash, a power cut) and the start after them, for any
// file system: in memory for the core, the real one under Wine.
#include "phone-book/core/DataFileStore.h"
#include "phone-book/core/Entry.h"
#include "phone-book/tests/SampleBook.h"
#include "toolbox/testing/Stopping.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace wendal::samples {

using toolbox::testing::Stopped;
using toolbox::testing::Stopping;

// The books of three saves in a row, told apart by their one name.
inline const std::string kOlder = Bytes(BookWith(L"Älter")), kPrevious = Bytes(BookWith(L"Bisher")),
                         kNew = Bytes(BookWith(L"Neu"));

// The book a file holds: "-" when there is no file.
inline std::wstring BookIn(toolbox::FileSystem& fs, const DataFolder& folder, const wchar_t* name) {
    const auto bytes = fs.ReadWhole(folder.Path(name));
    if (!bytes) return L"-";
    if (*bytes == kOlder) return L"Älter";
    if (*bytes == kPrevious) return L"Bisher";
    return *bytes == kNew ? L"Neu" : L"?";
}

inline std::wstring LoadedBook(const LoadResult& loaded) {
    if (loaded.status != LoadStatus::Read) return L"not read";
    return loaded.book.lists[0].empty() ? L"empty" : loaded.book.lists[0][0].name;
}

// The folder as a case starts: only the files given.
inline void Lay(toolbox::FileSystem& fs, const DataFolder& folder,
                std::initializer_list<std::pair<const wchar_t*, const std::string*>> files) {
    for (const wchar_t* name : {kDataFile, kBackupFile, kTempFile, kOldBackupFile}) fs.Delete(folder.Path(name));
    for (const auto& [name, bytes] : files) ASSERT_TRUE(fs.WriteWhole(folder.Path(name), *bytes));
}

// The save's steps: the new file written, the backup set aside, the file made the backup, the
// new file made the file, the old backup removed. Until the file has become the backup the
// earlier file is read, from then on the new one; the files are as after a whole save or none.
template <class Base>
void ExpectEachStoppedSaveToLoseNothing(const std::wstring& folderPath) {
    struct Case {
        int changes;  // done before the stop
        const wchar_t *loaded, *file, *backup;
    } cases[] = {
        {0, L"Bisher", L"Bisher", L"Älter"}, {1, L"Bisher", L"Bisher", L"Älter"}, {2, L"Bisher", L"Bisher", L"Älter"},
        {3, L"Neu", L"Neu", L"Bisher"},      {4, L"Neu", L"Neu", L"Bisher"},      {5, L"Neu", L"Neu", L"Bisher"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.changes);
        Stopping<Base> fs;
        const DataFolder folder{fs, folderPath};
        Lay(fs, folder, {{kDataFile, &kPrevious}, {kBackupFile, &kOlder}});
        fs.changesLeft = c.changes;
        PhoneBook book = BookWith(L"Neu");
        try {
            EXPECT_TRUE(SaveDataFile(folder, book));
            EXPECT_EQ(c.changes, 5) << "the save has more steps than the table";
        } catch (Stopped) {}
        fs.changesLeft = -1;

        EXPECT_EQ(LoadedBook(LoadDataFile(folder)), c.loaded);
        EXPECT_EQ(BookIn(fs, folder, kDataFile), c.file);
        EXPECT_EQ(BookIn(fs, folder, kBackupFile), c.backup);
        EXPECT_FALSE(fs.Exists(folder.Path(kOldBackupFile)));
        // The next save goes on from there with the right backup.
        PhoneBook next = BookWith(L"Danach");
        ASSERT_TRUE(SaveDataFile(folder, next));
        EXPECT_EQ(BookIn(fs, folder, kBackupFile), c.file);
    }
}

// A save stopped after the file became the backup, whose new file the disk did not keep whole.
template <class Base>
void ExpectAStoppedSaveWithoutItsWholeFileToBeTakenBack(const std::wstring& folderPath) {
    const std::string empty, cut = kNew.substr(0, kNew.size() - 5),
                             zeroTail = kNew.substr(0, 60) + std::string(kNew.size() - 60, '\0'),
                             zeros(kNew.size(), '\0');
    struct Case {
        const char* what;
        const std::string* temp;
        const wchar_t *loaded, *file, *backup;
        bool withBackups = true;  // WENDAL.BAK and WENDAL.BK$ were there
    } cases[] = {
        {"new file whole", &kNew, L"Neu", L"Neu", L"Bisher"},
        {"new file empty", &empty, L"Bisher", L"Bisher", L"Älter"},
        {"new file cut in a line", &cut, L"Bisher", L"Bisher", L"Älter"},
        {"new file ends in zeros", &zeroTail, L"Bisher", L"Bisher", L"Älter"},
        {"new file all zeros", &zeros, L"Bisher", L"Bisher", L"Älter"},
        {"first save, new file whole", &kNew, L"Neu", L"Neu", L"-", false},
        {"first save, new file empty", &empty, L"not read", L"-", L"-", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Base fs;
        const DataFolder folder{fs, folderPath};
        if (c.withBackups)
            Lay(fs, folder, {{kTempFile, c.temp}, {kBackupFile, &kPrevious}, {kOldBackupFile, &kOlder}});
        else
            Lay(fs, folder, {{kTempFile, c.temp}});
        EXPECT_EQ(LoadedBook(LoadDataFile(folder)), c.loaded);
        EXPECT_EQ(BookIn(fs, folder, kDataFile), c.file);
        EXPECT_EQ(BookIn(fs, folder, kBackupFile), c.backup);
        EXPECT_FALSE(fs.Exists(folder.Path(kOldBackupFile)));
        if (c.withBackups) {
            EXPECT_FALSE(fs.Exists(folder.Path(kTempFile)));
        }
    }
}

}  // namespace wendal::samples
