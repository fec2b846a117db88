#include "free-space-monitor/shell/MainForm.h"

#include "free-space-monitor/core/DriveSelection.h"
#include "free-space-monitor/core/Texts.h"
#include "free-space-monitor/core/TrayNotify.h"
#include "free-space-monitor/shell/Autostart.h"
#include "free-space-monitor/shell/MainFormLayout.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/Runtime.h"
#include "platform/system/Settings.h"
#include "toolbox/shell/About.h"

#include <cmath>

namespace kondra {
using namespace platform;

namespace {
constexpr int kMsPerSecond = 1000;
}  // namespace

MainForm::MainForm(Machine& machine, SettingsStore& store) : Form(MainFormLayout()), machine_(machine), store_(store) {
    On(L"Timer1", Event::Timer, &MainForm::Timer1_Timer);
    OnMenu(L"pumxxx", &MainForm::pumXXX_Click);
}

MainForm::~MainForm() {
    if (Loaded()) Unload();
}

// ---- Start and end ----

void MainForm::Form_Load() {
    if (PrevInstance()) {
        MsgBox(std::wstring(kTitle) + kAlreadyRunningAfter, vbInformation, kTitle);
        RunAfterLoad([this] { Unload(); });
        return;
    }
    icons_.Attach(hwnd(), *this);
    fat32Support_ = machine_.GetDiskFreeSpaceExSupported();
    machine_.UseExtendedFunction(fat32Support_);
    SaveProbeResult(store_, fat32Support_);
    ReadSettings();
    if (!settings_.doneBefore) ShowOptions();
    UpdateIcons();
}

bool MainForm::Form_Message(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) {
    if (!icons_.IconMessage(msg, wp, lp)) return false;
    result = 0;
    return true;
}

// "&Beenden" and any other end: the icons' clicks go first, then the other windows, then
// the icons.
void MainForm::Form_Unload(int&) {
    Ctl<Timer>(L"Timer1").SetEnabled(false);
    icons_.StopClicks();
    if (help_) help_->Unload();
    optionen_.Unload();
    monitor_.RemoveAllIcons();
}

void MainForm::pumXXX_Click(int index) {
    switch (index) {
    case kMenuOpen: OpenDriveInExplorer(); break;
    case kMenuOptions: ShowOptions(); break;
    case kMenuHelp: ShowHelp(*this); break;
    case kMenuEnd: Unload(); break;
    default: break;
    }
}

// ---- Settings and options ----

void MainForm::ReadSettings() {
    settings_ = kondra::ReadSettings(store_);
    optionen_.Load();
    optionen_.TimerIntervalSlider().SetValue(settings_.timerInterval);
    Ctl<Timer>(L"Timer1").SetInterval(optionen_.TimerIntervalSlider().Value() * kMsPerSecond);
    optionen_.RefreshIntervalDisplay();
    optionen_.MemLimitSlider().SetValue(static_cast<int>(std::lrint(settings_.memoryLimit)));
    optionen_.RefreshLimitDisplay();
    optionen_.SoundCheck().SetValue(settings_.alarmSoundEnabled);

    const auto list = optionen_.List1();
    list.Clear();
    std::vector<std::wstring> entries;
    for (const std::wstring& text : machine_.DriveTexts()) {
        entries.push_back(ListEntryText(text));
        list.AddItem(entries.back());
    }
    const DrivePlan plan = PlanDrives(entries, settings_.driveList);
    monitor_.AddDrives(plan.drives);
    for (int at : plan.selectedPositions) list.SetSelected(at, true);
}

void MainForm::WriteSettings() {
    const OptionsChoice choice{optionen_.MemLimitSlider().Value(), optionen_.TimerIntervalSlider().Value(),
                               optionen_.SoundCheck().Value(),
                               DriveListFromSelection(optionen_.ListEntries(), optionen_.ListSelection())};
    kondra::WriteSettings(store_, choice);
    // A shortcut made earlier stays when the box is not ticked.
    if (optionen_.AutostartCheck().Value() != 0) CreateStartupShortcut(kTitle);
}

void MainForm::ShowOptions() {
    optionen_.Show();
    optionen_.Activate();
}

void MainForm::OkFromOptions() {
    auto timer = Ctl<Timer>(L"Timer1");
    timer.SetEnabled(false);
    WriteSettings();
    monitor_.RemoveAllIcons();
    monitor_.ClearVorigerFreierSpeicher();
    ReadSettings();
    UpdateIcons();
    timer.SetEnabled(true);
}

void MainForm::UpdateIcons() {
    monitor_.UpdateIcons({settings_.memoryLimit, settings_.alarmSoundEnabled != 0}, machine_.DecimalSeparator());
}

// ---- Tray ----

void MainForm::IconDblClick(int id) {
    clickedIcon_ = id;
    OpenDriveInExplorer();
}

void MainForm::IconRightDown(int id) {
    // While the help window is up, "&Beenden" would unload the windows under its modal loop.
    if (help_ && help_->Visible()) {
        help_->Activate();
        return;
    }
    clickedIcon_ = id;
    PopupMenu(L"pum", L"pumxxx", kMenuCancel);
}

void MainForm::OpenDriveInExplorer() {
    if (const int drive = monitor_.MonitoredDrive(clickedIcon_); drive != 0)
        machine_.StartProgram(ExplorerCommandLine(drive));
}

void MainForm::ShowHelp(Form& owner) {
    help_ = std::make_unique<toolbox::HelpForm>([] { toolbox::ShowAboutBox(kAbout); });
    help_->ShowModal(&owner);
}

void MainForm::Beeper::Beep() { platform::Beep(); }

// ---- Settings store ----

std::wstring RegistrySettings::Get(const std::wstring& key, const std::wstring& fallback) {
    return GetSetting(kSettingsSection, key, fallback);
}

void RegistrySettings::Save(const std::wstring& key, const std::wstring& value) {
    SaveSetting(kSettingsSection, key, value);
}

}  // namespace kondra
