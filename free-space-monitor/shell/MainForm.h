#pragma once
// Kondra's hidden main window "Form1": it owns the drives' tray icons and their window
// procedure, the measuring timer, the tray menu and the settings.
#include "free-space-monitor/core/Monitor.h"
#include "free-space-monitor/core/MonitorSettings.h"
#include "free-space-monitor/shell/Machine.h"
#include "free-space-monitor/shell/NotifyIcons.h"
#include "free-space-monitor/shell/OptionsForm.h"
#include "platform/forms/Form.h"
#include "toolbox/shell/HelpForm.h"

#include <memory>

namespace kondra {

class MainForm : public platform::Form, private IconClicks, private OptionsHost {
public:
    MainForm(Machine& machine, SettingsStore& store);
    ~MainForm() override;

    OptionsForm& Optionen() { return optionen_; }
    const Monitor& Drives() const { return monitor_; }
    platform::Form* Help() { return help_.get(); }
    int ClickedIcon() const { return clickedIcon_; }

    void ShowOptions();
    void UpdateIcons();
    void OkFromOptions() override;

private:
    void Form_Load() override;
    void Form_Unload(int& cancel) override;
    bool Form_Message(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) override;
    void Timer1_Timer() { UpdateIcons(); }
    void pumXXX_Click(int index);

    void ReadSettings();
    void WriteSettings();
    void OpenDriveInExplorer();
    void ShowHelp(platform::Form& owner) override;
    void IconDblClick(int id) override;
    void IconRightDown(int id) override;

    class Beeper : public Speaker {
    public:
        void Beep() override;
    };

    Machine& machine_;
    SettingsStore& store_;
    NotifyIcons icons_;
    Beeper speaker_;
    Monitor monitor_{machine_, icons_, speaker_};
    OptionsForm optionen_{*this, icons_.Images()};
    std::unique_ptr<toolbox::HelpForm> help_;
    Settings settings_;
    bool fat32Support_ = false;
    int clickedIcon_ = 0;
};

// The per-user settings store, section "Kondra98".
class RegistrySettings : public SettingsStore {
public:
    std::wstring Get(const std::wstring& key, const std::wstring& fallback) override;
    void Save(const std::wstring& key, const std::wstring& value) override;
};

}  // namespace kondra
