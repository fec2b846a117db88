#include "free-space-monitor/shell/MainFormLayout.h"
#include "free-space-monitor/tests/IconProbe.h"
#include "free-space-monitor/tests/MainFormTest.h"
#include "platform/system/ShellLink.h"

#include <filesystem>

using namespace kondra;
using namespace kondra::testing;
using namespace platform;
using namespace platform::testkit;

namespace {

std::wstring StartupShortcut() { return SpecialFolderPath(SpecialFolder::Startup) + L"Kondra98.lnk"; }

std::wstring ShortcutTarget(const std::wstring& path) {
    ShellLink link;
    return ReadShellLink(path, link) ? link.target : L"";
}

}  // namespace

TEST_F(MainFormTest, FirstStartShowsTheOptionsWithTheDefaultsAndTheIconForC) {
    Start();
    OptionsForm& options = form->Optionen();
    ASSERT_TRUE(options.Visible());
    EXPECT_EQ(options.Caption(), L"Optionen");
    EXPECT_EQ(options.ListEntries(), (std::vector<std::wstring>{L"C:", L"D:", L"E:"}));
    EXPECT_EQ(options.ListSelection(), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(options.TimerIntervalSlider().Value(), 10);
    EXPECT_EQ(options.Ctl<Label>(L"Label1", kIntervalLabel).Text(), L"10 Sekunden");
    EXPECT_EQ(options.MemLimitSlider().Value(), 10);
    EXPECT_EQ(options.Ctl<Label>(L"Label1", kLimitLabel).Text(), L"10 Mbyte");
    EXPECT_EQ(options.SoundCheck().Value(), 1);
    EXPECT_EQ(options.AutostartCheck().Value(), 0);
    EXPECT_EQ(form->Ctl<Timer>(L"Timer1").Interval(), 10000);
    EXPECT_TRUE(form->Ctl<Timer>(L"Timer1").Enabled());
    EXPECT_TRUE(IconShown(form->hwnd(), 1));
    EXPECT_EQ(Stored(L"OSFat32Support"), L"True");
    EXPECT_EQ(Stored(L"DoneBefore"), L"<none>");

    options.Ctl<Button>(L"Btn", kOk).Press();
    EXPECT_FALSE(options.Visible());
    EXPECT_EQ(Stored(L"DoneBefore"), L"1");
    EXPECT_EQ(Stored(L"MemoryLimit"), L"10");
    EXPECT_EQ(Stored(L"TimerInterval"), L"10");
    EXPECT_EQ(Stored(L"AlarmSoundEnabled"), L"1");
    EXPECT_EQ(Stored(L"DriveList"), L"C");
    EXPECT_TRUE(IconShown(form->hwnd(), 1));
}

TEST_F(MainFormTest, OptionsPagesTabsAndSliderLabels) {
    Start();
    OptionsForm& options = form->Optionen();
    auto tabs = options.Ctl<TabStrip>(L"TabStrip1");
    EXPECT_EQ(tabs.TabCaption(kPageInterval), L"Testinterval");
    EXPECT_EQ(tabs.TabToolTip(kPageAlarm), L"Ab wieviel Restspeicher soll es Alarm geben?");
    tabs.SetSelectedTab(kPageAlarm);
    const HWND top = GetTopWindow(options.hwnd());
    EXPECT_EQ(top, options.Ctl<PictureBox>(L"Layer", kPageAlarm).hwnd());
    options.MemLimitSlider().SetValue(37);
    EXPECT_EQ(options.Ctl<Label>(L"Label1", kLimitLabel).Text(), L"37 Mbyte");
    options.TimerIntervalSlider().SetValue(5);
    EXPECT_EQ(options.Ctl<Label>(L"Label1", kIntervalLabel).Text(), L"5 Sekunden");
}

TEST_F(MainFormTest, StoredDrivesThatDoNotExistAreSkipped) {
    StartWith(L"CZ");
    EXPECT_EQ(form->Drives().MonitoredCount(), 1);
    EXPECT_EQ(form->Drives().MonitoredDrive(1), 3);
    EXPECT_TRUE(IconShown(form->hwnd(), 1));
    EXPECT_FALSE(IconShown(form->hwnd(), 2));
}

TEST_F(MainFormTest, ConfirmedDrivesAreStoredInListOrderAndRebuildTheIcons) {
    StartWith(L"C");
    OptionsForm& options = form->Optionen();
    form->ShowOptions();
    options.List1().SetSelected(0, false);
    options.List1().SetSelected(3 - 2, true);  // D
    options.List1().SetSelected(0, true);      // then C
    options.Ctl<Button>(L"Btn", kOk).Press();
    EXPECT_EQ(Stored(L"DriveList"), L"CD");
    EXPECT_EQ(form->Drives().MonitoredCount(), 2);
    EXPECT_TRUE(IconShown(form->hwnd(), 2));

    // No drive at all: stored empty, no icon left.
    form->ShowOptions();
    for (int i = 0; i < options.List1().ListCount(); ++i) options.List1().SetSelected(i, false);
    options.Ctl<Button>(L"Btn", kOk).Press();
    EXPECT_EQ(Stored(L"DriveList"), L"");
    EXPECT_EQ(form->Drives().MonitoredCount(), 0);
    EXPECT_FALSE(IconShown(form->hwnd(), 1));
    form->Unload();
    StartWith(L"");
    EXPECT_EQ(form->Drives().MonitoredCount(), 0);
    EXPECT_FALSE(form->Optionen().Visible());
}

TEST_F(MainFormTest, CancelLeavesSettingsAndTimerButKeepsTheMovedSlider) {
    OptionsForm& options = OptionsWithTheIntervalMoved();
    options.Ctl<Button>(L"Btn", kCancel).Press();
    EXPECT_FALSE(options.Visible());
    EXPECT_EQ(Stored(L"TimerInterval"), L"20");
    EXPECT_EQ(form->Ctl<Timer>(L"Timer1").Interval(), 20000);
    form->ShowOptions();
    EXPECT_EQ(options.TimerIntervalSlider().Value(), 45);
    options.Ctl<Button>(L"Btn", kOk).Press();
    EXPECT_EQ(Stored(L"TimerInterval"), L"45");
    EXPECT_EQ(form->Ctl<Timer>(L"Timer1").Interval(), 45000);
}

TEST_F(MainFormTest, EnterPressesTheFocusedButtonElseOk) {
    OptionsForm& options = OptionsWithTheIntervalMoved();
    SetFocus(options.Ctl<Button>(L"Btn", kCancel).hwnd());
    PressKey(VK_RETURN);
    EXPECT_FALSE(options.Visible());
    EXPECT_EQ(Stored(L"TimerInterval"), L"20");
    EXPECT_EQ(form->Ctl<Timer>(L"Timer1").Interval(), 20000);
    // On the slider Enter confirms.
    form->ShowOptions();
    SetFocus(options.TimerIntervalSlider().hwnd());
    PressKey(VK_RETURN);
    EXPECT_FALSE(options.Visible());
    EXPECT_EQ(Stored(L"TimerInterval"), L"45");
}

TEST_F(MainFormTest, StoredValuesOutsideTheSlidersAreClamped) {
    Save(L"TimerInterval", L"0");
    Save(L"MemoryLimit", L"500");
    Save(L"AlarmSoundEnabled", L"ja");
    StartWith(L"c");
    EXPECT_EQ(form->Optionen().TimerIntervalSlider().Value(), 1);
    EXPECT_EQ(form->Ctl<Timer>(L"Timer1").Interval(), 1000);
    EXPECT_EQ(form->Optionen().MemLimitSlider().Value(), 50);
    EXPECT_EQ(form->Optionen().SoundCheck().Value(), 1);
    EXPECT_EQ(form->Drives().MonitoredCount(), 1);
}

TEST_F(MainFormTest, AutostartBoxCreatesTheStartupShortcut) {
    std::error_code ec;
    std::filesystem::remove(StartupShortcut(), ec);
    StartWith(L"C");
    OptionsForm& options = form->Optionen();
    form->ShowOptions();
    options.SoundCheck().SetValue(0);
    options.Ctl<Button>(L"Btn", kOk).Press();
    EXPECT_FALSE(std::filesystem::exists(StartupShortcut()));
    EXPECT_EQ(Stored(L"AlarmSoundEnabled"), L"0");

    form->ShowOptions();
    options.AutostartCheck().SetValue(1);
    options.Ctl<Button>(L"Btn", kOk).Press();
    ASSERT_TRUE(std::filesystem::exists(StartupShortcut()));
    EXPECT_EQ(ShortcutTarget(StartupShortcut()), ExePath());
    std::filesystem::remove(StartupShortcut(), ec);
}

TEST_F(MainFormTest, HelpFromTheMenuIsModalAndShowsTheAboutBox) {
    StartWith(L"C");
    MsgBoxScript boxes;
    boxes.Then(vbOK);
    bool shown = false;
    ModalScript modal([&](Form& help) {
        shown = true;
        EXPECT_EQ(help.Caption(), L"Hilfe");
        help.Ctl<Button>(L"Command1", toolbox::kHelpAboutButton).Press();
        help.Ctl<Button>(L"Command1", toolbox::kHelpOkButton).Press();
    });
    TrayMenu menu(kMenuHelp);
    Notify(1, 516);
    EXPECT_TRUE(shown);
    ASSERT_EQ(boxes.Calls().size(), 1u);
    EXPECT_EQ(boxes.Calls()[0].title, L"Kondra98");
    EXPECT_EQ(boxes.Calls()[0].prompt.rfind(L"Kondra98 - den aktuellen Speicherstand immer im Blick.\r\r", 0), 0u);
}

TEST_F(MainFormTest, HelpFromTheOptionsWindowLeavesItOpen) {
    Start();
    int shown = 0;
    ModalScript modal([&](Form& help) {
        ++shown;
        EXPECT_EQ(help.Caption(), L"Hilfe");
        help.Ctl<Button>(L"Command1", toolbox::kHelpOkButton).Press();
    });
    form->Optionen().Ctl<Button>(L"Btn", kHelp).Press();
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(form->Optionen().Visible());
    EXPECT_EQ(Stored(L"DoneBefore"), L"<none>");
}
