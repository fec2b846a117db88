// Saving and loading the phone book in a real folder through the Win32 file system.
#include "phone-book/core/DataFileStore.h"
#include "phone-book/core/Entry.h"
#include "phone-book/tests/SampleBook.h"
#include "phone-book/tests/StoppedSave.h"
#include "platform/testing/TempFolder.h"
#include "toolbox/shell/Win32FileSystem.h"

#include <gtest/gtest.h>

#include <set>

using namespace wendal;
using namespace wendal::samples;
using platform::testkit::TempFolder;

TEST(DataFileOnDisk, EachSaveKeepsThePreviousFileAsBackup) {
    TempFolder temp;
    toolbox::Win32FileSystem fs;
    const DataFolder folder{fs, temp.Path()};
    PhoneBook first = BookWith(L"Erste"), second = BookWith(L"Zweite");
    ASSERT_TRUE(SaveDataFile(folder, first));
    ASSERT_TRUE(SaveDataFile(folder, second));

    EXPECT_EQ(temp.Read(L"WENDAL.DAT"), Bytes(BookWith(L"Zweite")));
    EXPECT_EQ(temp.Read(L"WENDAL.BAK"), Bytes(BookWith(L"Erste")));
    EXPECT_FALSE(temp.Exists(L"WENDAL.$$$"));
    EXPECT_EQ(LoadDataFile(folder).book.lists[0], BookWith(L"Zweite").lists[0]);
}

TEST(DataFileOnDisk, ReadOnlyFilesFromACdDoNotStopLaterSaves) {
    for (const wchar_t* readOnlyFile : {L"WENDAL.DAT", L"WENDAL.BAK"}) {
        SCOPED_TRACE(testing::PrintToString(std::wstring(readOnlyFile)));
        TempFolder temp;
        temp.Add(L"WENDAL.DAT", "dat");
        temp.Add(L"WENDAL.BAK", "bak");
        temp.SetReadOnly(readOnlyFile, true);
        toolbox::Win32FileSystem fs;
        const DataFolder folder{fs, temp.Path()};
        for (const wchar_t* name : {L"Eins", L"Zwei", L"Drei"}) {
            PhoneBook book = BookWith(name);
            ASSERT_TRUE(SaveDataFile(folder, book));
            EXPECT_EQ(LoadDataFile(folder).book.lists[0], BookWith(name).lists[0]);
            EXPECT_FALSE(temp.Exists(L"WENDAL.BK$"));
        }
    }
}

TEST(DataFileOnDisk, ASaveStoppedAtAnyStepLosesNothingAtTheNextStart) {
    TempFolder temp;
    ExpectEachStoppedSaveToLoseNothing<toolbox::Win32FileSystem>(temp.Path());
}

TEST(DataFileOnDisk, AStoppedSaveWhoseNewFileIsNotWholeIsTakenBack) {
    TempFolder temp;
    ExpectAStoppedSaveWithoutItsWholeFileToBeTakenBack<toolbox::Win32FileSystem>(temp.Path());
}

// Read-only files of the user's named as the temporary files of the new file and the data file
// once were stay as they are through the rotation.
TEST(DataFileOnDisk, SavesLeaveTheUsersFilesOfLikeNames) {
    TempFolder temp;
    const std::set<std::wstring> users = {L"~WENDAL.$$$.neu", L"~WENDAL.DAT.neu"};
    for (const std::wstring& user : users) {
        temp.Add(user, "vom Benutzer");
        temp.SetReadOnly(user, true);
    }
    toolbox::Win32FileSystem fs;
    const DataFolder folder{fs, temp.Path()};
    for (const wchar_t* name : {L"Eins", L"Zwei"}) {
        PhoneBook book = BookWith(name);
        ASSERT_TRUE(SaveDataFile(folder, book));
    }
    std::set<std::wstring> expected = users;
    expected.insert({L"WENDAL.DAT", L"WENDAL.BAK"});
    EXPECT_EQ(temp.Names(), expected);
    for (const std::wstring& user : users) {
        EXPECT_EQ(temp.Read(user), "vom Benutzer");
        temp.SetReadOnly(user, false);
    }
}
