#include "platform/system/ShellLink.h"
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

}  // namespace
