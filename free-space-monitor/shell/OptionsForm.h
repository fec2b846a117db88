#pragma once
// The options window "Optionen": drives, interval, alarm and autostart on four tab pages.
// It stays loaded while hidden, so its controls keep what the user left in them.
#include "free-space-monitor/shell/IconImages.h"
#include "free-space-monitor/shell/OptionsFormLayout.h"
#include "platform/forms/Form.h"

#include <string>
#include <vector>

namespace kondra {

// What the options window asks of the main window.
class OptionsHost {
public:
    virtual ~OptionsHost() = default;
    virtual void OkFromOptions() = 0;
    virtual void ShowHelp(platform::Form& owner) = 0;
};

class OptionsForm : public platform::Form {
public:
    OptionsForm(OptionsHost& host, const IconImages& images);

    // The controls the main window reads and fills.
    platform::Slider TimerIntervalSlider() const { return Ctl<platform::Slider>(L"TimerIntervalSlider"); }
    platform::Slider MemLimitSlider() const { return Ctl<platform::Slider>(L"MemLimitSlider"); }
    platform::CheckBox SoundCheck() const { return Ctl<platform::CheckBox>(L"Check1", kSoundCheck); }
    platform::CheckBox AutostartCheck() const { return Ctl<platform::CheckBox>(L"Check1", kAutostartCheck); }
    platform::ListBox List1() const { return Ctl<platform::ListBox>(L"List1"); }
    std::vector<std::wstring> ListEntries() const;
    std::vector<bool> ListSelection() const;

    void RefreshIntervalDisplay();
    void RefreshLimitDisplay();

private:
    void Form_Load() override;
    void Form_QueryUnload(int& cancel, int unloadMode) override;
    void InitOptioForm();
    void TabStrip1_Click();
    void TimerIntervalSlider_Scroll() { RefreshIntervalDisplay(); }
    void MemLimitSlider_Scroll() { RefreshLimitDisplay(); }
    void Btn_Click(int index);

    OptionsHost& host_;
    const IconImages& images_;
};

}  // namespace kondra
