#include "free-space-monitor/shell/MainFormLayout.h"
#include "free-space-monitor/tests/IconProbe.h"
#include "free-space-monitor/tests/MainFormTest.h"

using namespace kondra;
using namespace kondra::testing;
using namespace platform;
using namespace platform::testkit;

namespace {
constexpr int kLeftDown = 513, kLeftUp = 514, kLeftDouble = 515, kRightDown = 516, kRightUp = 517, kRightDouble = 518;
}

TEST_F(MainFormTest, OneIconPerWatchedDriveWithItsOwnId) {
    StartWith(L"DC");
    ASSERT_EQ(form->Drives().MonitoredCount(), 2);
    EXPECT_EQ(form->Drives().MonitoredDrive(1), 4);
    EXPECT_EQ(form->Drives().MonitoredDrive(2), 3);
    EXPECT_TRUE(IconShown(form->hwnd(), 1));
    EXPECT_TRUE(IconShown(form->hwnd(), 2));
    EXPECT_FALSE(IconShown(form->hwnd(), 3));
    EXPECT_FALSE(form->Visible());
    EXPECT_FALSE(form->Optionen().Visible());
}

TEST_F(MainFormTest, LeftDoubleClickOpensExplorerOnThatIconsDrive) {
    StartWith(L"CD");
    Notify(2, kLeftDown);
    Notify(2, kLeftUp);
    EXPECT_TRUE(machine.started.empty());  // a single click does nothing
    Notify(2, kLeftDouble);
    Notify(2, kLeftUp);
    EXPECT_EQ(machine.started, std::vector<std::wstring>{L"explorer D:"});
    Notify(1, kLeftDown);
    Notify(1, kLeftDouble);
    EXPECT_EQ(machine.started, (std::vector<std::wstring>{L"explorer D:", L"explorer C:"}));
}

TEST_F(MainFormTest, RightClickOpensTheMenuAtOnceAndOpenUsesTheClickedIcon) {
    StartWith(L"CD");
    TrayMenu menu(kMenuOpen);
    Notify(2, kRightDown);
    EXPECT_EQ(menu.Opened(), std::vector<std::wstring>{L"pum/pumxxx"});
    EXPECT_EQ(form->ClickedIcon(), 2);
    EXPECT_EQ(machine.started, std::vector<std::wstring>{L"explorer D:"});
    // A right double-click opens it once, on its first button-down.
    Notify(1, kRightUp);
    Notify(1, kRightDown);
    Notify(1, kRightUp);
    Notify(1, kRightDouble);
    Notify(1, kRightUp);
    EXPECT_EQ(menu.Opened().size(), 2u);
    EXPECT_EQ(machine.started.back(), L"explorer C:");
}

TEST_F(MainFormTest, OtherMessagesReachTheWindowsOwnProcedure) {
    StartWith(L"C");
    SendMessageW(form->hwnd(), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"anders"));
    EXPECT_EQ(form->Caption(), L"anders");
    PostMessageW(form->hwnd(), kNotifyMessage, 1, kLeftDouble);  // posted, as the shell does
    EXPECT_TRUE(PumpUntil([&] { return !machine.started.empty(); }));
}

TEST_F(MainFormTest, EndFromTheMenuRemovesEveryIcon) {
    StartWith(L"CDE");
    const HWND window = form->hwnd();
    ASSERT_TRUE(IconShown(window, 3));
    TrayMenu menu(kMenuEnd);
    Notify(1, kRightDown);
    EXPECT_FALSE(form->Loaded());
    EXPECT_FALSE(form->Optionen().Loaded());
    for (int id = 1; id <= 3; ++id) EXPECT_FALSE(IconShown(window, id)) << id;
    EXPECT_EQ(form->Drives().MonitoredCount(), 0);
}

TEST_F(MainFormTest, AlarmBeepsEveryOtherTickPerAlarmingDrive) {
    Save(L"MemoryLimit", L"10");
    machine.drives[3] = DiskSpace{5 * kMB, 8 * kGB};  // below 10 MByte
    machine.drives[4] = DiskSpace{9 * kMB, 8 * kGB};
    BeepCounter beeps;
    StartWith(L"CD");
    EXPECT_EQ(beeps.Count(), 2);  // the first pass is in the on-phase
    form->Fire(L"Timer1", Event::Timer);
    EXPECT_EQ(beeps.Count(), 2);
    form->Fire(L"Timer1", Event::Timer);
    EXPECT_EQ(beeps.Count(), 4);
    Save(L"AlarmSoundEnabled", L"0");
    form->Unload();
    Start();
    form->Fire(L"Timer1", Event::Timer);
    form->Fire(L"Timer1", Event::Timer);
    EXPECT_EQ(beeps.Count(), 4);
}

TEST_F(MainFormTest, UnreadableDriveKeepsItsIconAndTheOthersGoOn) {
    BeepCounter beeps;
    StartWith(L"EC");  // E has no medium
    EXPECT_EQ(beeps.Count(), 1);
    EXPECT_TRUE(IconShown(form->hwnd(), 1));
    EXPECT_TRUE(IconShown(form->hwnd(), 2));
}
