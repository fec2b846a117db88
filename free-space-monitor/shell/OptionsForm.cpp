#include "free-space-monitor/shell/OptionsForm.h"

#include "free-space-monitor/core/MonitorSettings.h"
#include "free-space-monitor/core/Texts.h"
#include "free-space-monitor/shell/OptionsFormLayout.h"

namespace kondra {
namespace {

using namespace platform;

constexpr int kPageCount = kPageAutostart;
// The small picture on each page.
constexpr int kPagePicture[kPageCount + 1] = {0, kDriveImage, 9, kAlarmImage, 18};
constexpr const wchar_t* kTabToolTips[kPageCount + 1] = {
    nullptr, kTipDrives, kTipInterval, kTipLimit, kTipAutostart,
};

}  // namespace

OptionsForm::OptionsForm(OptionsHost& host, const IconImages& images)
    : Form(OptionsFormLayout()), host_(host), images_(images) {
    On(L"TabStrip1", Event::Click, &OptionsForm::TabStrip1_Click);
    On(L"TimerIntervalSlider", Event::Scroll, &OptionsForm::TimerIntervalSlider_Scroll);
    On(L"TimerIntervalSlider", Event::Change, &OptionsForm::TimerIntervalSlider_Scroll);
    On(L"MemLimitSlider", Event::Scroll, &OptionsForm::MemLimitSlider_Scroll);
    On(L"MemLimitSlider", Event::Change, &OptionsForm::MemLimitSlider_Scroll);
    On(L"Btn", Event::Click, &OptionsForm::Btn_Click);
}

void OptionsForm::Form_Load() {
    TimerIntervalSlider().SetRange(kMinInterval, kMaxInterval);
    MemLimitSlider().SetRange(kMinLimit, kMaxLimit);
    InitOptioForm();
}

void OptionsForm::InitOptioForm() {
    auto tabs = Ctl<TabStrip>(L"TabStrip1");
    for (int i = 1; i <= kPageCount; ++i) {
        tabs.SetTabToolTip(i, kTabToolTips[i]);
        const auto frame = Ctl<Frame>(L"Frame1", i);
        const auto page = Ctl<PictureBox>(L"Layer", i);
        const auto first = Ctl<PictureBox>(L"Layer", kPageDrives);
        page.Move(first.Left(), first.Top(), frame.Width(), frame.Height());
        page.SetBackColor(GetSysColor(COLOR_BTNFACE));
        Ctl<ImageBox>(L"Picture1", i).SetIcon(images_.Image1(kPagePicture[i]));
    }
    Ctl<PictureBox>(L"Layer", kPageDrives).ZOrderTop();
}

void OptionsForm::Form_QueryUnload(int& cancel, int unloadMode) {
    // The close box hides the window like "&Abbrechen"; it stays loaded with its controls.
    if (unloadMode == vbFormControlMenu) {
        cancel = 1;
        Hide();
    }
}

void OptionsForm::TabStrip1_Click() {
    const int tab = Ctl<TabStrip>(L"TabStrip1").SelectedTab();
    if (tab >= 1 && tab <= kPageCount) Ctl<PictureBox>(L"Layer", tab).ZOrderTop();
}

void OptionsForm::RefreshIntervalDisplay() {
    Ctl<Label>(L"Label1", kIntervalLabel).SetText(std::to_wstring(TimerIntervalSlider().Value()) + kSecondsAfter);
}

void OptionsForm::RefreshLimitDisplay() {
    Ctl<Label>(L"Label1", kLimitLabel).SetText(std::to_wstring(MemLimitSlider().Value()) + kMegabytesAfter);
}

void OptionsForm::Btn_Click(int index) {
    switch (index) {
    case kOk:
        host_.OkFromOptions();
        Hide();
        break;
    case kCancel: Hide(); break;
    case kHelp: host_.ShowHelp(*this); break;
    default: break;
    }
}

std::vector<std::wstring> OptionsForm::ListEntries() const {
    std::vector<std::wstring> entries;
    const auto list = List1();
    for (int i = 0; i < list.ListCount(); ++i) entries.push_back(list.List(i));
    return entries;
}

std::vector<bool> OptionsForm::ListSelection() const {
    std::vector<bool> selected;
    const auto list = List1();
    for (int i = 0; i < list.ListCount(); ++i) selected.push_back(list.Selected(i));
    return selected;
}

}  // namespace kondra
