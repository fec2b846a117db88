#include "Settings.h"
#include "ShellLink.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

namespace {

using namespace platform;

TEST(SettingsStore, StoresTextPerSectionAndFallsBackToTheDefault) {
    const std::wstring section = L"Pandrel Test Section";
    DeleteSetting(section);
    EXPECT_EQ(GetSetting(section, L"Wert", L"vorgabe"), L"vorgabe");
    ASSERT_TRUE(SaveSetting(section, L"Wert", L"Gr\u00f6\u00dfe 12"));
    EXPECT_EQ(GetSetting(section, L"Wert", L"vorgabe"), L"Gr\u00f6\u00dfe 12");
    DeleteSetting(section, L"Wert");
    EXPECT_EQ(GetSetting(section, L"Wert", L"vorgabe"), L"vorgabe");
    SaveSetting(section, L"Wert", L"1");
    DeleteSetting(section);
    EXPECT_EQ(GetSetting(section, L"Wert"), L"");
}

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

}  // namespace
