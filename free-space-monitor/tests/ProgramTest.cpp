// Kondra.exe as a new user starts it: the options window first, then only its tray icons.
#include "free-space-monitor/core/MonitorSettings.h"
#include "free-space-monitor/core/TrayNotify.h"
#include "free-space-monitor/tests/IconProbe.h"
#include "platform/system/Settings.h"
#include "platform/testing/UiDriver.h"

#include <gtest/gtest.h>

using namespace platform;
using namespace platform::testkit;
using kondra::testing::IconShown;

namespace {

const wchar_t* const kExe = L"..\\bin\\Kondra\\Kondra.exe";
constexpr int kRightButtonDown = 516;

// The hidden main window that owns the icons (message boxes share its caption).
HWND MainWindow(const RunningProgram& program) {
    return program.FindTopWindow([](HWND w) { return TextOf(w) == L"Kondra98" && ClassOf(w) != L"#32770"; });
}

HWND VisibleMenu(const RunningProgram& program) {
    return program.FindTopWindow([](HWND w) { return ClassOf(w) == L"#32768" && IsWindowVisible(w); });
}

std::wstring Stored(const wchar_t* key) { return GetSetting(kondra::kSettingsSection, key, L"<none>"); }

class ProgramTest : public ::testing::Test {
protected:
    void SetUp() override { DeleteSetting(kondra::kSettingsSection); }
    void TearDown() override { DeleteSetting(kondra::kSettingsSection); }
};

}  // namespace

TEST_F(ProgramTest, NewUserConfirmsTheOptionsAndTheIconOpensTheMenu) {
    RunningProgram program(kExe);
    ASSERT_TRUE(program.Started());
    HWND options = program.WaitForWindow(L"Optionen");
    ASSERT_TRUE(options);
    HWND main = nullptr;
    ASSERT_TRUE(WaitFor([&] { return (main = MainWindow(program)) != nullptr; }));
    EXPECT_TRUE(IconShown(main, 1));
    EXPECT_EQ(Stored(L"DoneBefore"), L"<none>");

    Press(FindChild(options, L"&OK", L"Button"));
    ASSERT_TRUE(WaitFor([&] { return !IsWindowVisible(options); }));
    EXPECT_EQ(Stored(L"DoneBefore"), L"1");
    EXPECT_EQ(Stored(L"MemoryLimit"), L"10");
    EXPECT_EQ(Stored(L"TimerInterval"), L"10");
    EXPECT_EQ(Stored(L"AlarmSoundEnabled"), L"1");
    EXPECT_EQ(Stored(L"DriveList"), L"C");
    EXPECT_EQ(Stored(L"OSFat32Support"), L"True");
    EXPECT_TRUE(IconShown(main, 1));

    // A second start is refused while this one runs.
    {
        RunningProgram second(kExe);
        HWND box = second.WaitForMessageBox();
        ASSERT_TRUE(box);
        EXPECT_EQ(TextOf(box), L"Kondra98");
        EXPECT_EQ(MessageBoxText(box),
                  L"Kondra98 wird bereits ausgef\u00FChrt. Benutzen Sie das Kontextmen\u00FC, um die Optionen zu "
                  L"\u00E4ndern.");
        Press(FindChild(box, L"OK", L"Button"));
        EXPECT_TRUE(second.WaitForExit(std::chrono::seconds(10)));
    }

    // The shell's notification of a right click on icon 1 opens the tray menu at once. (After the second
    // start: its box takes the focus, which closes an open menu.)
    PostMessageW(main, kondra::kNotifyMessage, 1, kRightButtonDown);
    HWND menu = nullptr;
    ASSERT_TRUE(WaitFor([&] { return (menu = VisibleMenu(program)) != nullptr; }));

    // "&Beenden" by its key: the program ends and takes its icon along.
    PostMessageW(main, WM_KEYDOWN, 'B', 0);
    PostMessageW(main, WM_CHAR, 'b', 0);
    EXPECT_TRUE(program.WaitForExit(std::chrono::seconds(10)));
    EXPECT_FALSE(IconShown(main, 1));
}
