// The safe replacement of a user's file on real files.
#include "platform/files/SafeFile.h"
#include "platform/testing/TempFolder.h"

#include <gtest/gtest.h>

#include <windows.h>

using platform::WriteFileSafely;
using platform::testkit::TempFolder;

namespace {

DWORD AttributesOf(const std::wstring& path) {
    return GetFileAttributesW(path.c_str()) & ~DWORD{FILE_ATTRIBUTE_ARCHIVE};
}

}  // namespace

TEST(WriteFileSafely, ReplacesTheTargetKeepingItsAttributesAndLeavesNoTemporaryFile) {
    TempFolder temp;
    const std::wstring target = temp.Add(L"MSDOS.SYS", "old");
    const DWORD rhs = FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM;
    SetFileAttributesW(target.c_str(), rhs);
    EXPECT_FALSE(WriteFileSafely(target, "new"));  // the target itself is read-only
    EXPECT_EQ(GetLastError(), DWORD{ERROR_ACCESS_DENIED});
    EXPECT_EQ(temp.Read(L"MSDOS.SYS"), "old");
    SetFileAttributesW(target.c_str(), FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM);
    EXPECT_TRUE(WriteFileSafely(target, "new"));
    EXPECT_EQ(temp.Read(L"MSDOS.SYS"), "new");
    EXPECT_EQ(AttributesOf(target), DWORD{FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM});
    EXPECT_TRUE(WriteFileSafely(temp.Path(L"neu.txt"), "erst"));
    EXPECT_EQ(temp.Names(), (std::set<std::wstring>{L"MSDOS.SYS", L"neu.txt"}));
    EXPECT_FALSE(WriteFileSafely(temp.Path(L"missing\\MSDOS.SYS"), "new"));
    EXPECT_EQ(GetLastError(), DWORD{ERROR_PATH_NOT_FOUND});
}

// A target another program holds open cannot be replaced: the write says why, and its temporary
// file goes.
TEST(WriteFileSafely, AFailedReplacementKeepsItsCauseAndTheEarlierFile) {
    TempFolder temp;
    const std::wstring target = temp.Add(L"offen.txt", "alt");
    HANDLE holder = CreateFileW(target.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(holder, INVALID_HANDLE_VALUE);
    EXPECT_FALSE(WriteFileSafely(target, "neu"));
    const DWORD error = GetLastError();
    CloseHandle(holder);
    EXPECT_TRUE(error == ERROR_SHARING_VIOLATION || error == ERROR_ACCESS_DENIED) << error;
    EXPECT_EQ(temp.Read(L"offen.txt"), "alt");
    EXPECT_EQ(temp.Names(), (std::set<std::wstring>{L"offen.txt"}));
}

// Files of the user's that carry the names temporary files once had, read-only, beside the
// target: the write leaves them as they are.
TEST(WriteFileSafely, TheUsersFilesOfLikeNamesStayAsTheyAre) {
    TempFolder temp;
    const std::wstring target = temp.Add(L"Bericht.doc", "alt");
    const std::set<std::wstring> users = {L"~Bericht.doc.neu", L"~Bericht.doc.0.neu", L"~~Bericht.doc.neu.neu"};
    for (const std::wstring& name : users) {
        temp.Add(name, "vom Benutzer");
        temp.SetReadOnly(name, true);
    }
    EXPECT_TRUE(WriteFileSafely(target, "neu"));
    EXPECT_EQ(temp.Read(L"Bericht.doc"), "neu");
    std::set<std::wstring> expected = users;
    expected.insert(L"Bericht.doc");
    EXPECT_EQ(temp.Names(), expected);
    for (const std::wstring& name : users) {
        EXPECT_EQ(temp.Read(name), "vom Benutzer");
        EXPECT_EQ(AttributesOf(temp.Path(name)), DWORD{FILE_ATTRIBUTE_READONLY});
        temp.SetReadOnly(name, false);
    }
}
