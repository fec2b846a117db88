#include "file-splitter/shell/MainForm.h"

#include "file-splitter/core/DiskLayout.h"
#include "file-splitter/core/Texts.h"
#include "file-splitter/shell/MainFormLayout.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/Runtime.h"
#include "platform/system/Drives.h"
#include "platform/system/ShellLink.h"
#include "toolbox/core/Blanks.h"
#include "toolbox/shell/About.h"
#include "toolbox/shell/BarProgress.h"
#include "toolbox/shell/FormGeometry.h"

#include <windows.h>

#include <cwctype>
#include <vector>

namespace trenzo {

using namespace platform;

namespace {

constexpr int kIconCount = 4;
constexpr float kIconPixels = 16;
constexpr const wchar_t* kDriveA = L"A:\\";
constexpr const wchar_t* kStartDrive = L"c:";

void Refuse(const std::wstring& text) { MsgBox(text, vbOKOnly | vbCritical, kTitle); }

// Every drive the user can use, as "c:".
std::vector<std::wstring> DriveLetters() {
    std::vector<std::wstring> drives;
    for (const Drive& drive : UsableDrives()) drives.push_back({static_cast<wchar_t>(towlower(drive.letter)), L':'});
    return drives;
}

}  // namespace

// The engine's view of the window: message boxes, the bar gauge and live events.
class FormSplitEvents : public SplitEvents {
public:
    explicit FormSplitEvents(MainForm& form) : bar_(form.Ctl<ProgressBar>(L"pbar")) { bar_.Start(100); }
    int Ask(const std::wstring& prompt, int style) override { return MsgBox(prompt, style, kTitle); }
    void SetProgress(float percent) override { bar_.Set(static_cast<int>(percent)); }
    void HandEventsOn() override { DoEvents(); }

private:
    toolbox::BarProgress bar_;
};

MainForm::MainForm(std::wstring commandLine, std::unique_ptr<FileSystem> files)
    : Form(MainFormLayout()), commandLine_(std::move(commandLine)), files_(std::move(files)) {
    On(L"Command1", Event::Click, &MainForm::Command1_Click);
    On(L"Opt", Event::Click, &MainForm::Opt_Click);
}

void MainForm::Form_Load() {
    if (!CheckSource()) {
        Unload(vbFormCode);
        return;
    }
    SizeIcons();
    toolbox::CenterForm(*this);
    SetCaption(kTitle);
    FillDriveList();
    Ctl<OptionButton>(L"Opt", kOptDriveA).SetValue(true);
    Ctl<ComboBox>(L"Drive1").SetEnabled(false);
}

bool MainForm::CheckSource() {
    const std::wstring line = toolbox::TrimBlanks(commandLine_);
    switch (CheckCommandLine(line)) {
    case StartRefusal::NoFile:
        CreateLinkInSendTo();
        Refuse(kWrongStart);
        return false;
    case StartRefusal::SeveralFiles: Refuse(kOneFileOnly); return false;
    case StartRefusal::NetworkPath: Refuse(kNoUnc); return false;
    case StartRefusal::None: break;
    }
    source_ = SplitSourcePath(line);
    auto file = files_->OpenRead(line);
    const auto stored = files_->StoredName(line);
    if (!file || !stored) {
        Refuse(NoReadableFile(line));
        return false;
    }
    storedName_ = *stored;
    Ctl<Label>(L"Tip", kTipEstimate)
        .SetText(EstimateCaption(storedName_, static_cast<long long>(DiskEstimate(file->Length()))));
    return true;
}

void MainForm::SizeIcons() {
    const float width = toolbox::PixelsToTwipsX(*this, kIconPixels);
    const float height = toolbox::PixelsToTwipsY(*this, kIconPixels);
    for (int i = 0; i < kIconCount; ++i) {
        auto image = Ctl<ImageBox>(L"Image1", i);
        image.Move(image.Left(), image.Top(), width, height);
        image.SetIcon(LoadIconW(nullptr, i == kIconEstimate ? IDI_INFORMATION : IDI_QUESTION));
    }
}

void MainForm::FillDriveList() {
    auto drives = Ctl<ComboBox>(L"Drive1");
    for (const auto& drive : DriveLetters()) {
        const int at = drives.AddItem(drive);
        if (drive == kStartDrive) drives.SetListIndex(at);
    }
}

void MainForm::CreateLinkInSendTo() {
    const std::wstring folder = SpecialFolderPath(SpecialFolder::SendTo);
    if (folder.empty()) return;
    ShellLink link;
    link.target = toolbox::GetAppPath() + ExeName() + L".exe";
    CreateShellLink(folder + kTitle + L".lnk", link);
}

void MainForm::Opt_Click(int index) { Ctl<ComboBox>(L"Drive1").SetEnabled(index == kOptOther); }

void MainForm::Command1_Click(int index) {
    switch (index) {
    case kOk: Kopierer(); break;
    case kCancel: Unload(vbFormCode); break;
    case kInfo: toolbox::ShowAboutBox({kTitle, kAboutText, kAboutYears}); break;
    }
}

SplitJob MainForm::Job() const {
    SplitJob job;
    job.sourcePath = source_.full;
    job.sourceFolder = source_.folder;
    job.commandName = source_.name;
    job.storedName = storedName_;
    job.targetRoot = kDriveA;
    if (!Ctl<OptionButton>(L"Opt", kOptDriveA).Value()) {
        auto drives = Ctl<ComboBox>(L"Drive1");
        const std::wstring entry = drives.ListIndex() >= 0 ? drives.List(drives.ListIndex()) : L"";
        job.targetRoot = entry.substr(0, 2) + L"\\";
    }
    job.restoreSource = toolbox::GetAppPath() + kRestoreSourceName;
    job.clearRoot = Ctl<CheckBox>(L"Chk", kChkClear).Value() == 1;
    job.autorun = Ctl<CheckBox>(L"Chk", kChkAutorun).Value() == 1;
    return job;
}

void MainForm::SetInputsEnabled(bool enabled) {
    for (int i : {kOk, kCancel, kInfo}) Ctl<Button>(L"Command1", i).SetEnabled(enabled);
    for (int i : {kOptDriveA, kOptOther}) Ctl<OptionButton>(L"Opt", i).SetEnabled(enabled);
    for (int i : {kChkClear, kChkAutorun}) Ctl<CheckBox>(L"Chk", i).SetEnabled(enabled);
    Ctl<ComboBox>(L"Drive1").SetEnabled(false);
}

void MainForm::Kopierer() {
    const SplitJob job = Job();
    // Refused targets leave the window open for another choice.
    if (const std::wstring refusal = TargetRefusal(job, *files_); !refusal.empty()) {
        Refuse(refusal);
        return;
    }
    SetInputsEnabled(false);
    SetMousePointerBusy(true);
    FormSplitEvents events(*this);
    CuttingEngine engine(*files_, events);
    outcome_ = engine.Kopierer(job);
    SetMousePointerBusy(false);
    Unload(vbFormCode);
}

}  // namespace trenzo
