#include "platform/files/FileError.h"
#include "platform/testing/TempFolder.h"

#include <gtest/gtest.h>
#include <windows.h>

namespace {

using platform::DescribeFileError;

// The code a real attempt to replace the file by a new one leaves, as a safe write does.
DWORD ErrorOfReplacing(const platform::testkit::TempFolder& dir, const std::wstring& path) {
    const std::wstring fresh = dir.Add(L"neu.tmp");
    if (MoveFileExW(fresh.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING)) return ERROR_SUCCESS;
    const DWORD error = GetLastError();
    DeleteFileW(fresh.c_str());
    return error;
}

DWORD ErrorOfDeleting(const std::wstring& path) { return DeleteFileW(path.c_str()) ? ERROR_SUCCESS : GetLastError(); }

DWORD ErrorOfReading(const std::wstring& path) {
    HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE) return GetLastError();
    CloseHandle(file);
    return ERROR_SUCCESS;
}

TEST(FileErrors, RealFailuresAreNamed) {
    platform::testkit::TempFolder dir;
    const std::wstring held = dir.Add(L"offen.txt");
    HANDLE holder = CreateFileW(held.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(holder, INVALID_HANDLE_VALUE);
    // Wine replaces a read-only file (Windows refuses, and so do our writers), but deletes none.
    const std::wstring readOnly = dir.Add(L"fest.txt");
    ASSERT_TRUE(SetFileAttributesW(readOnly.c_str(), FILE_ATTRIBUTE_READONLY));
    const std::wstring nowhere = dir.Path() + L"fehlt\\neu.txt";
    const std::wstring folder = dir.Path() + L"Ordner.ini";
    ASSERT_TRUE(CreateDirectoryW(folder.c_str(), nullptr));

    const struct {
        std::wstring path;
        DWORD error;
        std::wstring cause;
    } cases[] = {
        {held, ErrorOfReplacing(dir, held), L"Die Datei wird von einem anderen Programm benutzt."},
        {held, ErrorOfDeleting(held), L"Die Datei wird von einem anderen Programm benutzt."},
        {readOnly, ErrorOfDeleting(readOnly), L"Die Datei ist schreibgesch\u00FCtzt."},
        {nowhere, ErrorOfReplacing(dir, nowhere), L"Der Ordner existiert nicht."},
        {held, ErrorOfReading(held), L"Die Datei wird von einem anderen Programm benutzt."},
        {folder, ErrorOfReading(folder), L"Unter diesem Namen gibt es einen Ordner."},
        {folder, ErrorOfReplacing(dir, folder), L"Unter diesem Namen gibt es einen Ordner."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DescribeFileError(c.error, c.path), c.cause) << testing::PrintToString(c.path) << " " << c.error;
    CloseHandle(holder);
    SetFileAttributesW(readOnly.c_str(), FILE_ATTRIBUTE_NORMAL);
}

TEST(FileErrors, CodesWithoutAFile) {
    const struct {
        unsigned long code;
        const wchar_t* cause;
    } cases[] = {
        {ERROR_DISK_FULL, L"Der Datentr\u00E4ger ist voll."},
        {ERROR_HANDLE_DISK_FULL, L"Der Datentr\u00E4ger ist voll."},
        {ERROR_WRITE_PROTECT, L"Der Datentr\u00E4ger ist schreibgesch\u00FCtzt."},
        {ERROR_FILE_NOT_FOUND, L"Die Datei existiert nicht."},
        {ERROR_ACCESS_DENIED, L"Der Zugriff wurde verweigert."},
        {0, L"Die Ursache ist nicht bekannt."},
    };
    for (const auto& c : cases) EXPECT_EQ(DescribeFileError(c.code), c.cause) << c.code;
    // Any other code in the system's own words, never empty and without a trailing line break.
    const std::wstring other = DescribeFileError(ERROR_INVALID_NAME);
    ASSERT_FALSE(other.empty());
    EXPECT_NE(other.back(), L'\n');
}

}  // namespace
