#pragma once
// Kondra's main window in-process, on a machine of the test's own: drives C, D and E, Explorer
// recorded instead of started, and the real per-user settings store emptied before each test.
#include "free-space-monitor/core/TrayNotify.h"
#include "free-space-monitor/shell/MainForm.h"
#include "platform/forms/Runtime.h"
#include "platform/system/Settings.h"
#include "platform/testing/TestSupport.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>

namespace kondra::testing {

inline constexpr std::uint64_t kGB = 1ull << 30, kMB = 1ull << 20;

class TestMachine : public Machine {
public:
    std::map<int, std::optional<DiskSpace>> drives{
        {3, DiskSpace{4 * kGB, 8 * kGB}}, {4, DiskSpace{kGB, 4 * kGB}}, {5, std::nullopt}};
    std::vector<std::wstring> started;

    std::optional<DiskSpace> Measure(int drive) override {
        auto it = drives.find(drive);
        return it == drives.end() ? std::nullopt : it->second;
    }
    bool GetDiskFreeSpaceExSupported() override { return true; }
    void UseExtendedFunction(bool) override {}
    std::vector<std::wstring> DriveTexts() override {
        std::vector<std::wstring> texts;
        for (const auto& [drive, space] : drives) texts.push_back(std::wstring(1, L'a' + drive - 1) + L":");
        return texts;
    }
    void StartProgram(const std::wstring& line) override { started.push_back(line); }
    wchar_t DecimalSeparator() override { return L','; }
};

class MainFormTest : public ::testing::Test {
protected:
    void SetUp() override { platform::DeleteSetting(kSettingsSection); }
    void TearDown() override {
        if (form && form->Loaded()) form->Unload();
        form.reset();
        platform::DeleteSetting(kSettingsSection);
    }

    MainForm& Start() {
        form = std::make_unique<MainForm>(machine, store);
        form->Load();
        return *form;
    }
    // A user who confirmed the options before.
    MainForm& StartWith(const std::wstring& driveList) {
        Save(L"DoneBefore", L"1");
        Save(L"DriveList", driveList);
        return Start();
    }
    // The options window shown over a stored interval of 20 seconds, its slider moved to 45.
    OptionsForm& OptionsWithTheIntervalMoved() {
        Save(L"TimerInterval", L"20");
        StartWith(L"C");
        form->ShowOptions();
        form->Optionen().TimerIntervalSlider().SetValue(45);
        return form->Optionen();
    }
    static void Save(const std::wstring& key, const std::wstring& value) {
        platform::SaveSetting(kSettingsSection, key, value);
    }
    static std::wstring Stored(const std::wstring& key) {
        return platform::GetSetting(kSettingsSection, key, L"<none>");
    }

    // The shell's notification of icon id, as it arrives at the program's window.
    void Notify(int id, int mouseMessage) { SendMessageW(form->hwnd(), kNotifyMessage, id, mouseMessage); }

    TestMachine machine;
    RegistrySettings store;
    std::unique_ptr<MainForm> form;
};

// Answers the tray menu with one entry, every time, and records how it was opened.
class TrayMenu : public platform::testkit::PopupScript {
public:
    explicit TrayMenu(int choice) { Otherwise(L"pumxxx", choice); }
};

}  // namespace kondra::testing
