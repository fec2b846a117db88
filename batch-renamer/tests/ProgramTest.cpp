// Pilko.exe as a user runs it: files dropped from the shell, a mask typed, the rename pressed.
#include "platform/testing/TempFolder.h"
#include "platform/testing/UiDriver.h"

#include <gtest/gtest.h>

#include <commctrl.h>

using namespace platform::testkit;
using platform::testkit::TempFolder;

TEST(ProgramTest, DropMaskRename) {
    TempFolder dir;
    const std::vector<std::wstring> files{dir.Add(L"c.txt", "C"), dir.Add(L"a.txt", "A"), dir.Add(L"b.txt", "B")};
    RunningProgram pilko(L"..\\bin\\Pilko\\Pilko.exe");
    ASSERT_TRUE(pilko.Started());
    HWND window = pilko.WaitForWindow(L"Pilko 1.3");
    ASSERT_TRUE(window);
    const auto lists = ChildrenOfClass(window, L"SysListView32");
    ASSERT_EQ(lists.size(), 1u);
    HWND rename = FindChild(window, L"&Umtaufen!", L"Button");
    HWND mask = FindChild(window, L"[Name][Typ]", L"Edit");
    ASSERT_TRUE(rename && mask);
    EXPECT_FALSE(IsWindowEnabled(rename));

    ASSERT_TRUE(DropFiles(pilko, lists[0], files));
    ASSERT_TRUE(WaitFor([&] { return SendMessageW(lists[0], LVM_GETITEMCOUNT, 0, 0) == 3; }));
    SetText(mask, L"Neu_[ZAHL][Typ]");
    EXPECT_FALSE(IsWindowEnabled(rename));  // until the delayed check has run
    ASSERT_TRUE(WaitFor([&] { return IsWindowEnabled(rename) != FALSE; }));
    Press(rename);
    ASSERT_TRUE(WaitFor([&] {
        return dir.Names() == std::set<std::wstring>{L"Neu_1.txt", L"Neu_2.txt", L"Neu_3.txt"};
    }));
    // the list was sorted by name, so the counter follows a, b, c
    EXPECT_EQ(dir.Read(L"Neu_1.txt"), "A");
    EXPECT_EQ(dir.Read(L"Neu_3.txt"), "C");
    EXPECT_TRUE(WaitFor([&] { return SendMessageW(lists[0], LVM_GETITEMCOUNT, 0, 0) == 0; }));

    Press(FindChild(window, L"&Ende", L"Button"));
    EXPECT_TRUE(pilko.WaitForExit(std::chrono::seconds(10)));
}
