// Name.exe started under Wine and ended as a user ends it.
#include "platform/testing/UiDriver.h"

#include <gtest/gtest.h>

using namespace platform::testkit;

TEST(ProgramTest, StartsAndEnds) {
    // The test runs in its folder of the build tree; the program lies in bin/Name/ of that tree.
    RunningProgram program(L"..\\bin\\Name\\Name.exe");
    ASSERT_TRUE(program.Started());
    HWND main = program.WaitForWindow(L"Name");
    ASSERT_TRUE(main);
    Press(FindChild(main, L"&Ende", L"Button"));
    DWORD code = 99;
    EXPECT_TRUE(program.WaitForExit(std::chrono::seconds(10), &code));
    EXPECT_EQ(code, 0u);
}
