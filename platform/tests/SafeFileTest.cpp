// The safe replacement of a user's file on real files.
#include "platform/files/SafeFile.h"
#include "platform/testing/TempFolder.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <optional>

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
    EXPECT_EQ(GetLastError(), DWORD{ERROR_FILE_READ_ONLY});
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

// A write that fails says why, so the user can be told: the system's code is kept past the
// clean-up, and a target another program holds open is named so whatever the replace answered.
TEST(WriteFileSafely, AFailureLeavesItsCauseInTheLastError) {
    struct Case {
        const char* what;
        bool readOnly;
        std::optional<DWORD> heldSharing;  // another program's handle on the target
        DWORD expected;
    };
    const Case cases[] = {
        {"read-only", true, std::nullopt, ERROR_FILE_READ_ONLY},
        {"held by another that reads along", false, DWORD{FILE_SHARE_READ}, ERROR_SHARING_VIOLATION},
        {"held by another alone", false, DWORD{0}, ERROR_SHARING_VIOLATION},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder temp;
        temp.Add(L"Seiten.tif", "old");
        temp.SetReadOnly(L"Seiten.tif", c.readOnly);
        HANDLE held = INVALID_HANDLE_VALUE;
        if (c.heldSharing) {
            held = CreateFileW(temp.Path(L"Seiten.tif").c_str(), GENERIC_READ, *c.heldSharing, nullptr, OPEN_EXISTING,
                               0, nullptr);
            ASSERT_NE(held, INVALID_HANDLE_VALUE);
        }
        SetLastError(ERROR_SUCCESS);
        EXPECT_FALSE(WriteFileSafely(temp.Path(L"Seiten.tif"), "new"));
        const DWORD error = GetLastError();
        if (held != INVALID_HANDLE_VALUE) CloseHandle(held);
        EXPECT_EQ(error, c.expected);
        temp.SetReadOnly(L"Seiten.tif", false);
        EXPECT_EQ(temp.Read(L"Seiten.tif"), "old");
        EXPECT_EQ(temp.Names(), (std::set<std::wstring>{L"Seiten.tif"})) << "no temporary file is left";
    }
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
