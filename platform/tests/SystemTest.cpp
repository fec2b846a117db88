#include "platform/files/FileError.h"
#include "platform/system/Drives.h"
#include "platform/system/Regional.h"
#include "platform/system/ShellLink.h"
#include "platform/testing/FileFaults.h"
#include "platform/testing/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>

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

// A letter that leads nowhere, from the end of the alphabet.
wchar_t FreeLetter() {
    for (wchar_t letter = L'Z'; letter > L'D'; --letter)
        if (!TypeOfDrive({letter, L':', L'\\'})) return letter;
    return 0;
}

std::wstring Letters(const std::vector<Drive>& drives) {
    std::wstring letters;
    for (const Drive& drive : drives) letters += drive.letter;
    return letters;
}

TEST(Drives, EveryLogicalDriveInLetterOrderWithItsType) {
    const std::vector<Drive> drives = UsableDrives();
    const std::wstring letters = Letters(drives);
    EXPECT_TRUE(std::is_sorted(letters.begin(), letters.end())) << testing::PrintToString(letters);
    const DWORD logical = GetLogicalDrives();
    for (int i = 0; i < 26; ++i) {
        if (logical & (1u << i)) {
            EXPECT_NE(letters.find(static_cast<wchar_t>(L'A' + i)), std::wstring::npos) << i;
        }
    }
    const auto c = std::find_if(drives.begin(), drives.end(), [](const Drive& d) { return d.letter == L'C'; });
    ASSERT_NE(c, drives.end());
    EXPECT_EQ(c->type, DriveType::Fixed);
    EXPECT_EQ(c->Root(), L"C:\\");
    EXPECT_EQ(TypeOfDrive(L"C:\\"), DriveType::Fixed);
}

// P: is mapped in the prefix folder by the test's fixture, as a user maps a drive.
TEST(Drives, DrivesMappedInThePrefixFolderAndMeanwhileAreListed) {
    EXPECT_NE(Letters(UsableDrives()).find(L'P'), std::wstring::npos) << "the mapped drive P:";
    testkit::TempFolder folder;
    const wchar_t letter = FreeLetter();
    ASSERT_NE(letter, 0);
    const std::wstring device{letter, L':'};
    ASSERT_TRUE(DefineDosDeviceW(0, device.c_str(), folder.Path().c_str()));
    const std::wstring letters = Letters(UsableDrives());
    DefineDosDeviceW(DDD_REMOVE_DEFINITION, device.c_str(), nullptr);
    EXPECT_NE(letters.find(letter), std::wstring::npos) << testing::PrintToString(letters);
    EXPECT_EQ(Letters(UsableDrives()).find(letter), std::wstring::npos);
}

TEST(Regional, TheDecimalSeparatorIsTheUsersChoice) {
    wchar_t saved[8] = {};
    ASSERT_GT(GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, saved, 8), 0);
    for (const wchar_t* choice : {L",", L".", L"::"}) {
        ASSERT_TRUE(SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, choice));
        EXPECT_EQ(DecimalSeparator(), choice);
    }
    SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, saved);
}

}  // namespace
