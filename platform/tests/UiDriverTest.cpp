// The UI driver on a real program: the host, a small help window, started as its own process.
#include "platform/testing/UiDriver.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace platform::testkit;

// The host lives in a folder of its own, so its help file is its own.
TEST(UiDriver, DrivesTheHelpWindowOfAnotherProcess) {
    {
        std::ofstream rtf(std::filesystem::path(L"host\\help.rtf"), std::ios::binary);
        rtf << "{\\rtf1\\ansi\\ansicpg1252 Gr\\'fc\\'dfe aus der Hilfe\\par}";
    }
    RunningProgram program(L"host\\UiDriverHost.exe");
    ASSERT_TRUE(program.Started());
    HWND help = program.WaitForWindow(L"Hilfe");
    ASSERT_TRUE(help);
    EXPECT_TRUE(FindChild(help, L"Anleitung"));
    HWND rich = ChildrenOfClass(help, L"RICHEDIT50W").empty() ? nullptr : ChildrenOfClass(help, L"RICHEDIT50W").front();
    ASSERT_TRUE(rich);
    EXPECT_NE(TextOf(rich).find(L"Grüße aus der Hilfe"), std::wstring::npos);

    Press(FindChild(help, L"&Über ...", L"Button"));
    HWND box = program.WaitForMessageBox();
    ASSERT_TRUE(box);
    EXPECT_EQ(TextOf(box), L"Wendal");
    EXPECT_EQ(MessageBoxText(box).substr(0, 33), L"DIE Wahlhilfe für Windows 95/NT\r\n");
    Press(FindChild(box, L"OK", L"Button"));

    Press(FindChild(help, L"&OK", L"Button"));
    DWORD code = 99;
    EXPECT_TRUE(program.WaitForExit(std::chrono::seconds(10), &code));
    EXPECT_EQ(code, 0u);
    std::filesystem::remove(L"host\\help.rtf");
}
