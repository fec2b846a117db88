// Vortel.exe started under Wine as a user starts it. The test prefix has no MSDOS.SYS on its
// drive C:, so the program must end through its fatal exit; nothing on C: is written.
#include "platform/testing/UiDriver.h"

#include <gtest/gtest.h>

using namespace platform::testkit;

TEST(Program, EndsWhenDriveCHasNoMsdosSys) {
    ASSERT_EQ(GetFileAttributesW(L"C:\\msdos.sys"), INVALID_FILE_ATTRIBUTES) << "the test prefix holds an MSDOS.SYS";
    RunningProgram program(L"..\\bin\\Vortel\\Vortel.exe");
    ASSERT_TRUE(program.Started());
    HWND box = program.WaitForWindow(L"Vortel");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(MessageBoxText(box),
              L"Konnte die Datei MSDOS.SYS auf Laufwerk C: nicht finden!\r\n\r\nDas Programm wird daher beendet.");
    Press(GetDlgItem(box, IDOK));
    DWORD code = 1;
    EXPECT_TRUE(program.WaitForExit(std::chrono::seconds(10), &code));
    EXPECT_EQ(code, 0u);
    EXPECT_EQ(GetFileAttributesW(L"C:\\msdos.sys"), INVALID_FILE_ATTRIBUTES);
}
