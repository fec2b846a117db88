// Halden.exe as a user starts it with a switch it does not know.
#include "platform/testing/UiDriver.h"

#include <gtest/gtest.h>

using namespace platform::testkit;

namespace {

TEST(ProgramTest, UnknownSwitchShowsTheMessageThenTheHelpAndEnds) {
    RunningProgram halden(L"..\\bin\\Halden\\Halden.exe", L"/ende /neustart");
    ASSERT_TRUE(halden.Started());
    HWND message = halden.WaitForMessageBox();
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(TextOf(message), L"Halden");
    EXPECT_EQ(MessageBoxText(message), L"'/ENDE /NEUSTART' ist ein unbekannter Startparameter.");
    Press(FindChild(message, L"OK"));
    HWND help = nullptr;
    for (int i = 0; i < 100 && !help; ++i) {
        HWND box = halden.WaitForMessageBox();
        if (box && box != message && IsWindow(box)) help = box;
    }
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(MessageBoxText(help).rfind(L"Ein Minitool zum handlichen Beenden oder Neustarten von Windows 95", 0), 0u);
    Press(FindChild(help, L"OK"));
    DWORD code = 0;
    EXPECT_TRUE(halden.WaitForExit(std::chrono::seconds(10), &code));
}

}  // namespace
