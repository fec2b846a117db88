#include "platform/files/FileError.h"
#include "platform/system/ShellLink.h"
#include "platform/testing/FileFaults.h"
#include "platform/testing/TempFolder.h"

#include <gtest/gtest.h>

namespace {

using namespace platform;

TEST(ShellLinks, ShortcutIsWrittenAndReadBack) {
    testkit::TempFolder dir;
    const std::wstring target = dir.Add(L"Ziel Programm.exe");
    const std::wstring link = dir.Path() + L"Verkn\u00fcpfung.lnk";
    ASSERT_TRUE(CreateShellLink(link, {target, L"/a \"b c\"", dir.Path(), L"Test"}));
    ShellLink back;
    ASSERT_TRUE(ReadShellLink(link, back));
    EXPECT_EQ(back.target, target);
    EXPECT_EQ(back.arguments, L"/a \"b c\"");
    EXPECT_FALSE(SpecialFolderPath(SpecialFolder::SendTo).empty());
    EXPECT_EQ(SpecialFolderPath(SpecialFolder::Startup).back(), L'\\');
}

// A shortcut that cannot be written leaves the cause for the user's box.
TEST(ShellLinks, AShortcutThatCannotBeWrittenLeavesItsCause) {
    testkit::TempFolder dir;
    const std::wstring target = dir.Add(L"Ziel.exe");
    const std::wstring link = dir.Path() + L"Hans.lnk";
    ASSERT_TRUE(CreateShellLink(link, {target}));
    {
        testkit::HeldFile held(link);
        SetLastError(ERROR_SUCCESS);
        EXPECT_FALSE(CreateShellLink(link, {target}));
        EXPECT_EQ(DescribeFileError(GetLastError(), link), L"Die Datei wird von einem anderen Programm benutzt.");
    }
    SetLastError(ERROR_SUCCESS);
    EXPECT_FALSE(CreateShellLink(dir.Path() + L"fehlt\\Hans.lnk", {target}));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_PATH_NOT_FOUND));
}

}  // namespace
