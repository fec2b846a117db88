#include "exchange-programming/shell/MainForm.h"

#include "exchange-programming/core/CommandLine.h"
#include "exchange-programming/core/EditorKeys.h"
#include "exchange-programming/core/TabStep.h"
#include "exchange-programming/core/TextRules.h"
#include "exchange-programming/core/Texts.h"
#include "exchange-programming/shell/MainFormLayout.h"
#include "platform/files/FileError.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/Runtime.h"
#include "toolbox/core/DateText.h"
#include "toolbox/shell/About.h"
#include "toolbox/shell/IniFile.h"
#include "toolbox/shell/LocalTime.h"

namespace telvix {
namespace {

using platform::Event;
using platform::TextBox;
using toolbox::LoadIni;

constexpr int kProbeSpeedIndex = 4;  // 1200 baud
constexpr DWORD kIdleWaitMs = 5;     // a waiting run sleeps this long when nothing is pending
constexpr int kBannerPoints = 24;
constexpr wchar_t kEditorFont[] = L"MS Sans Serif";
constexpr int kEditorPoints = 10;  // 9.75 points on a screen of 96 pixels per inch

std::wstring TimeOfDay() {
    const toolbox::FileTime now = toolbox::LocalTimeNow();
    return toolbox::ClockTime(now.hour, now.minute, now.second);
}

// Hands pending events on; sleeps a little first when nothing is pending, so a waiting run
// does not spin.
void WaitForEvents() {
    MsgWaitForMultipleObjects(0, nullptr, FALSE, kIdleWaitMs, QS_ALLINPUT);
    platform::DoEvents();
}

}  // namespace

// The run of a script on this window: the current editor, the buttons, the status line and
// the serial port.
class EditorRunHost : public RunHost {
public:
    explicit EditorRunHost(MainForm& form) : form_(form) {}

    void BeginRun() override { form_.BeginRun(); }
    void EndRun() override { form_.EndRun(); }
    bool OpenPort(int port, const std::wstring& lineSettings) override {
        try {
            platform::SerialPort& comm1 = form_.comm1_;
            comm1.SetCommPort(port);
            comm1.SetSettings(lineSettings);
            comm1.SetInputLen(0);
            comm1.SetHandshaking(platform::comRTS);
            comm1.SetPortOpen(true);
            return true;
        } catch (const platform::SerialPortError&) {
            return false;
        }
    }
    void ClosePort() override {
        if (form_.comm1_.PortOpen()) form_.comm1_.SetPortOpen(false);
    }
    bool Output(const std::wstring& command) override {
        try {
            form_.comm1_.Output(command);
            return true;
        } catch (const platform::SerialPortError&) {
            return false;
        }
    }
    void DoEvents() override { WaitForEvents(); }
    void Pause(int milliseconds) override { form_.Pause(milliseconds); }
    void Status(const std::wstring& text) override { form_.Status(text); }
    void Message(const std::wstring& text, int style, const std::wstring& title) override {
        platform::MsgBox(text, style, title);
    }
    void Beep() override { platform::Beep(); }
    std::wstring ScriptText() override { return form_.CurrentEdit().Text(); }
    void SelectLine(int start, int length) override { form_.CurrentEdit().SetSel(start, length); }
    std::wstring ScriptName() override { return form_.settings_.names[form_.settings_.currSkript]; }

private:
    MainForm& form_;
};

MainForm::MainForm(std::wstring appFolder, std::wstring commandLine)
    : Form(MainFormLayout()), appFolder_(std::move(appFolder)), commandLine_(std::move(commandLine)) {
    On(L"Command1", Event::Click, &MainForm::Command1_Click);
    On(L"TabStrip1", Event::Click, &MainForm::TabStrip1_Click);
    On(L"ModemInitEdit", Event::Change, &MainForm::ModemInitEdit_Change);
    On(L"ModemResetEdit", Event::Change, &MainForm::ModemResetEdit_Change);
    On(L"LineLenSlider", Event::Scroll, &MainForm::LineLenSlider_Scroll);
    On(L"LineLenSlider", Event::Change, &MainForm::LineLenSlider_Scroll);
    On(L"SpeedSlider", Event::Scroll, &MainForm::SpeedSlider_Scroll);
    On(L"SpeedSlider", Event::Change, &MainForm::SpeedSlider_Scroll);
    On(L"WahllverfahrenOpt", Event::Click, &MainForm::WahllverfahrenOpt_Click);
    On(L"MitUmbruchChk", Event::Click, &MainForm::MitUmbruchChk_Click);
    On(L"SkriptName", Event::Change, &MainForm::SkriptName_Change);
    On(L"Timer1", Event::Timer, &MainForm::Timer1_Timer);
    On(L"Edit", Event::Change, &MainForm::Edit_Change);
    On(L"Edit", Event::KeyPress, &MainForm::Edit_KeyPress);
    On(L"Command1", Event::MouseMove, &MainForm::Command1_MouseMove);
    On(L"Edit", Event::MouseMove, &MainForm::Edit_MouseMove);
    On(L"TabStrip1", Event::MouseMove, &MainForm::TabStrip1_MouseMove);
    On(L"StatusDisplay", Event::MouseMove, &MainForm::StatusDisplay_MouseMove);
    On(L"WrapFrame", Event::MouseMove, &MainForm::WrapFrame_MouseMove);
    comm1_.SetOnComm([this] { Comm1_OnComm(); });
}

MainForm::~MainForm() { SetDebugWindow(nullptr); }

// ---- Start-up ----

void MainForm::Form_Load() {
    Ctl<platform::Label>(L"Label1").SetFont(L"Arial", kBannerPoints, true, true, true);
    Ctl<platform::Slider>(L"LineLenSlider").SetRange(kLineLenMin, kLineLenMax);
    Ctl<platform::Slider>(L"SpeedSlider").SetRange(1, 9);
    for (int box : {0, 1}) {
        Ctl<TextBox>(L"Edit", box).SetFont(kEditorFont, kEditorPoints);
        // Scripts of any length: without this the boxes take no more than 30000 typed characters.
        Ctl<TextBox>(L"Edit", box).SetMaxLength(0);
    }
    Init();
}

void MainForm::Init() {
    Ctl<platform::PictureBox>(L"Layer", kEditorLayer).ZOrderTop();
    SetCaption(kTitle);
    iniFile_ = appFolder_ + kIniFileName;
    if (!ProbePorts()) {
        platform::MsgBox(kNoPorts, platform::vbCritical, kTitle);
        endWithoutSaving_ = true;
        exitCode_ = ExitCodeFor(Ending::NoPorts);
        Unload();
        return;
    }
    Show();
    Refresh();
    ReadStartDataFromIniFile();
    ReadCurrSkriptText();
    // The command line is evaluated once the window runs its message loop, so a run started by
    // it gets every event.
    RunAfterLoad([this] { EvaluateCommandLine(); });
}

bool MainForm::ProbePorts() {
    bool any = false;
    for (int n = 1; n <= kPortCount; ++n) {
        platform::DoEvents();
        const auto option = Ctl<platform::OptionButton>(L"PortOpt", n - 1);
        option.SetEnabled(true);
        comm1_.SetCommPort(n);
        comm1_.SetSettings(LineSettings(kProbeSpeedIndex));
        comm1_.SetInputLen(0);
        try {
            comm1_.SetPortOpen(true);
            portAvailable_[n] = true;
            any = true;
        } catch (const platform::SerialPortError&) {
            option.SetEnabled(false);
            portAvailable_[n] = false;
        }
        if (comm1_.PortOpen()) comm1_.SetPortOpen(false);
    }
    return any;
}

void MainForm::EvaluateCommandLine() {
    const StartRequest request = ParseCommandLine(commandLine_, settings_.names);
    switch (request.kind) {
    case StartRequest::Interactive: return;
    case StartRequest::Debug:
        debug_ = std::make_unique<DebugForm>();
        SetDebugWindow(debug_.get());
        debug_->Show();
        return;
    case StartRequest::Run: RunUnattended(request.script); return;
    case StartRequest::Unknown:
        platform::MsgBox(UnknownStartParameterMessage(commandLine_), platform::vbCritical, kTitle);
        endWithoutSaving_ = true;
        exitCode_ = ExitCodeFor(Ending::UnknownParameter);
        Unload();
        return;
    }
}

void MainForm::RunUnattended(int script) {
    unattended_ = true;
    SetCaption(AutoModeCaption(script));
    SetTabSelection(script);
    exitCode_ = ExitCodeFor(Ending::UnattendedRun);
    Ctl<platform::Button>(L"Command1", kProgramButton).Press();
    endWithoutSaving_ = true;
    Unload();
}

// ---- Settings ----

void MainForm::ReadStartDataFromIniFile() {
    const toolbox::LoadedIni loaded = LoadIni(iniFile_);
    // Said before the port question, which may follow from the defaults.
    if (loaded.Unreadable()) {
        settingsUnread_ = true;
        platform::MsgBox(SettingsUnreadableMessage(iniFile_, platform::DescribeFileError(loaded.error, iniFile_)),
                         platform::vbExclamation, kTitle);
    }
    const ReadResult read = ReadSettings(loaded.ini, portAvailable_);
    const Settings& s = read.settings;
    settings_ = s;
    Ctl<platform::OptionButton>(L"PortOpt", s.comPort - 1).SetValue(true);
    if (read.askToCheckPort) platform::MsgBox(kCheckPort, platform::vbQuestion, kTitle);
    Ctl<TextBox>(L"ModemResetEdit").SetText(s.modemReset);
    Ctl<TextBox>(L"ModemInitEdit").SetText(s.modemInit);
    Ctl<platform::Slider>(L"SpeedSlider").SetValue(s.speedIndex);
    SpeedSlider_Scroll();
    Ctl<platform::OptionButton>(L"WahllverfahrenOpt", s.dialMethod).SetValue(true);
    settings_.dialMethod = s.dialMethod;
    Ctl<platform::Slider>(L"LineLenSlider").SetValue(s.lineLen);
    LineLenSlider_Scroll();
    Ctl<platform::CheckBox>(L"MitUmbruchChk").SetValue(s.wrap);
    MitUmbruchChk_Click();
    for (int n = 1; n <= kScriptCount; ++n) {
        Ctl<TextBox>(L"SkriptName", n).SetText(s.names[n]);
        SkriptName_Change(n);
    }
    settings_.currSkript = s.currSkript;
    previousTab_ = s.currSkript;
    SetTabSelection(s.currSkript);
}

void MainForm::WriteStartDataToIniFile() {
    if (settingsUnread_) return;
    UpdateIniOrReport([this](IniDocument& ini) { WriteSettings(ini, settings_); }, kIniWriteFailed);
}

void MainForm::ReadCurrSkriptText() {
    CurrentEdit().SetText(ReadScriptText(LoadIni(iniFile_).ini, settings_.currSkript));
    modified_ = false;
}

bool MainForm::WriteCurrSkriptText() {
    if (!modified_) return true;
    const std::wstring question = SaveQuestion(settings_.names[settings_.currSkript]);
    if (platform::MsgBox(question, platform::vbYesNo | platform::vbQuestion, kTitle) == platform::vbYes) {
        const std::wstring text = CurrentEdit().Text();
        if (!UpdateIniOrReport(
                [&](IniDocument& ini) { WriteScriptText(ini, settings_.currSkript, text); },
                ScriptWriteFailed(settings_.names[settings_.currSkript])))
            return false;
    }
    modified_ = false;
    return true;
}

bool MainForm::UpdateIniOrReport(const std::function<void(IniDocument&)>& change, const std::wstring& failure) {
    unsigned long error = 0;
    if (toolbox::UpdateIni(iniFile_, change, error)) return true;
    platform::MsgBox(failure + iniFile_ + L"\r" + platform::DescribeFileError(error, iniFile_), platform::vbCritical,
                     kTitle);
    return false;
}

// ---- Buttons, tabs and the close box ----

void MainForm::Command1_Click(int index) {
    switch (index) {
    case kProgramButton:
        if (dialogue_.sending()) {
            dialogue_.Abort();
            return;
        }
        WriteCurrSkriptText();
        if (DebugMode()) DebugLog(kDebugRule);
        SendSkript();
        return;
    case kInfoButton: toolbox::ShowAboutBox(kAbout); return;
    case kEndButton:
        if (!SaveSkript()) return;
        if (debug_) debug_->Unload();
        Unload();
        return;
    default: return;
    }
}

void MainForm::Form_QueryUnload(int& cancel, int) {
    if (dialogue_.sending()) {
        Ctl<platform::Button>(L"Command1", kProgramButton).Press();
        cancel = 1;
        return;
    }
    if (!endWithoutSaving_) {
        if (!SaveSkript()) {
            cancel = 1;
            return;
        }
        WriteStartDataToIniFile();
    }
    if (debug_) debug_->Unload();
}

void MainForm::SetTabSelection(int tab) {
    const auto strip = Ctl<platform::TabStrip>(L"TabStrip1");
    if (strip.SelectedTab() == tab)
        TabStrip1_Click();  // the tab step also runs for the tab already shown
    else
        strip.SetSelectedTab(tab);
}

void MainForm::TabStrip1_Click() {
    if (revertingTab_) return;
    const auto strip = Ctl<platform::TabStrip>(L"TabStrip1");
    const int t = strip.SelectedTab();
    const int p = previousTab_;
    const auto stay = [&] {
        revertingTab_ = true;
        strip.SetSelectedTab(p);
        revertingTab_ = false;
    };
    const TabStep step = PlanTabStep(t, p, settings_.currSkript, dialogue_.sending());
    if (step.refused) {
        stay();
        return;
    }
    if (step.takePort) {
        for (int n = 1; n <= kPortCount; ++n) {
            if (Ctl<platform::OptionButton>(L"PortOpt", n - 1).Value()) {
                settings_.comPort = n;
                break;
            }
        }
    }
    // A script that could not be stored stays in the editor.
    if (step.storeScript && !WriteCurrSkriptText()) {
        stay();
        return;
    }
    if (step.programEnabled) Ctl<platform::Button>(L"Command1", kProgramButton).SetEnabled(*step.programEnabled);
    if (step.optionsPage) {
        Ctl<platform::PictureBox>(L"Layer", kOptionsLayer).ZOrderTop();
        Status(kStatusOptions);
    } else {
        SetMousePointerBusy(true);
        Ctl<platform::PictureBox>(L"Layer", kEditorLayer).ZOrderTop();
        Status(kStatusEditor);
        settings_.currSkript = t;
        if (step.loadScript) ReadCurrSkriptText();
        CurrentEdit().SetFocus();
        SetMousePointerBusy(false);
    }
    previousTab_ = t;
}

// ---- Options page ----

void MainForm::ModemStringChanged(const wchar_t* box, std::wstring& setting) {
    const ModemStringChange change = ModemStringTyped(Ctl<TextBox>(box).Text());
    if (change.boxText) Ctl<TextBox>(box).SetText(*change.boxText);  // runs this step again
    setting = change.setting;
}

void MainForm::ModemInitEdit_Change() { ModemStringChanged(L"ModemInitEdit", settings_.modemInit); }
void MainForm::ModemResetEdit_Change() { ModemStringChanged(L"ModemResetEdit", settings_.modemReset); }

void MainForm::LineLenSlider_Scroll() {
    settings_.lineLen = Ctl<platform::Slider>(L"LineLenSlider").Value();
    Ctl<platform::Frame>(L"LineLenSliderFrame").SetText(LineLenCaption(settings_.lineLen));
}

void MainForm::SpeedSlider_Scroll() {
    settings_.speedIndex = Ctl<platform::Slider>(L"SpeedSlider").Value();
    Ctl<platform::Frame>(L"SpeedSliderFrame").SetText(SpeedCaption(settings_.speedIndex));
}

void MainForm::WahllverfahrenOpt_Click(int index) { settings_.dialMethod = index; }

void MainForm::MitUmbruchChk_Click() {
    settings_.wrap = Ctl<platform::CheckBox>(L"MitUmbruchChk").Value() == 1 ? 1 : 0;
    Ctl<TextBox>(L"Edit", kEditPlain).SetVisible(settings_.wrap == 0);
    Ctl<TextBox>(L"Edit", kEditWrapped).SetVisible(settings_.wrap == 1);
}

void MainForm::SkriptName_Change(int index) {
    settings_.names[index] = Ctl<TextBox>(L"SkriptName", index).Text();
    Ctl<platform::TabStrip>(L"TabStrip1").SetTabCaption(index, settings_.names[index]);
}

// ---- Editor ----

TextBox MainForm::CurrentEdit() const { return Ctl<TextBox>(L"Edit", settings_.wrap); }

void MainForm::Edit_Change(int) { modified_ = true; }

void MainForm::Edit_KeyPress(int index, int& key) {
    // The box is locked during a run; its key help would still change the text being sent.
    if (dialogue_.sending()) return;
    const auto edit = Ctl<TextBox>(L"Edit", index);
    const auto help = KeyHelpFor(key, edit.Text(), edit.SelStart(), settings_.lineLen);
    if (!help) return;
    key = 0;
    edit.SetSel(help->edit.start, help->edit.length);
    // What the box selected: it keeps the selection within the text.
    if (help->toClipboard) platform::SetClipboardText(edit.SelText());
    edit.ReplaceSel(help->edit.replacement);
}

// ---- Status hints while the mouse moves over a control ----

void MainForm::Command1_MouseMove(int index, int, int, float, float) {
    static constexpr const wchar_t* kHints[] = {kHintProgram, kHintInfo, kHintEnd};
    if (index >= 0 && index < 3) Status(kHints[index]);
}
void MainForm::Edit_MouseMove(int, int, int, float, float) { Status(kHintEditor); }
void MainForm::TabStrip1_MouseMove(int, int, float, float) { Status(kHintTabs); }
void MainForm::StatusDisplay_MouseMove(int, int, float, float) { Status(kHintStatus); }
void MainForm::WrapFrame_MouseMove(int, int, float, float) { Status(kHintEditor); }

// ---- The run ----

void MainForm::SendSkript() {
    RunOptions options;
    options.port = settings_.comPort;
    options.speedIndex = settings_.speedIndex;
    options.modemReset = settings_.modemReset;
    options.modemInit = settings_.modemInit;
    options.dialMethod = settings_.dialMethod;
    options.unattended = unattended_;
    EditorRunHost host(*this);
    const RunResult result = telvix::SendSkript(host, dialogue_, options);
    if (unattended_) exitCode_ = ExitCodeFor(Ending::UnattendedRun, result);
}

void MainForm::BeginRun() {
    const TextBox edit = CurrentEdit();
    edit.SetLocked(true);
    const auto program = Ctl<platform::Button>(L"Command1", kProgramButton);
    program.SetText(kAbort);
    program.SetEnabled(true);
    Ctl<platform::Button>(L"Command1", kInfoButton).SetEnabled(false);
    Ctl<platform::Button>(L"Command1", kEndButton).SetEnabled(false);
    // The run reads its lines from the box it started with: no change of box meanwhile.
    Ctl<platform::CheckBox>(L"MitUmbruchChk").SetEnabled(false);
    caretBeforeRun_ = edit.SelStart();
}

void MainForm::EndRun() {
    const TextBox edit = CurrentEdit();
    edit.SetLocked(false);
    edit.SetSel(caretBeforeRun_, 0);
    edit.SetFocus();
    Ctl<platform::Button>(L"Command1", kInfoButton).SetEnabled(true);
    Ctl<platform::Button>(L"Command1", kEndButton).SetEnabled(true);
    Ctl<platform::CheckBox>(L"MitUmbruchChk").SetEnabled(true);
    const auto program = Ctl<platform::Button>(L"Command1", kProgramButton);
    program.SetText(kProgram);
    // The options page may have been opened during the run.
    program.SetEnabled(previousTab_ != kOptionsTab);
}

void MainForm::Pause(int milliseconds) {
    pauseElapsed_ = false;
    const platform::Timer timer = Ctl<platform::Timer>(L"Timer1");
    timer.SetInterval(milliseconds);
    timer.SetEnabled(true);
    while (!pauseElapsed_) WaitForEvents();
}

void MainForm::Timer1_Timer() {
    Ctl<platform::Timer>(L"Timer1").SetEnabled(false);
    pauseElapsed_ = true;
}

void MainForm::Comm1_OnComm() {
    const int code = comm1_.CommEvent();
    std::wstring received;
    if (code == ModemDialogue::kReceive && comm1_.PortOpen()) received = comm1_.Input();
    for (const std::wstring& line : dialogue_.OnCommEvent(code, received)) {
        if (DebugMode()) DebugLog(DebugAnswerLine(TimeOfDay(), line));
        // After an abort the status keeps the abort text, also for the answer to the hang-up.
        if (!dialogue_.aborted()) Status(LastAnswerStatus(line));
    }
}

void MainForm::Status(const std::wstring& text) {
    Ctl<platform::Label>(L"StatusDisplay").SetText(StatusLineText(text));
}

}  // namespace telvix
