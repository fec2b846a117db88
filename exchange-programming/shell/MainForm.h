#pragma once
// Form1: ten script tabs and the options page, the editor, three buttons and the status line;
// the start-up with the port probe, the command line and the run of a script.
#include "exchange-programming/core/CommandLine.h"
#include "exchange-programming/core/ModemDialogue.h"
#include "exchange-programming/core/ScriptRun.h"
#include "exchange-programming/core/Settings.h"
#include "exchange-programming/shell/DebugForm.h"
#include "platform/forms/Form.h"
#include "platform/serial/SerialPort.h"

#include <array>
#include <functional>
#include <memory>
#include <string>

namespace telvix {

class MainForm : public platform::Form {
public:
    // appFolder: where "Telvix.Ini" lives (with its trailing backslash); commandLine: the
    // words after the program's name.
    MainForm(std::wstring appFolder, std::wstring commandLine);
    ~MainForm() override;

    // 0 after an unattended run that sent the whole script and after an ordinary end.
    int ExitCode() const { return exitCode_; }
    const Settings& CurrentSettings() const { return settings_; }
    bool Sending() const { return dialogue_.sending(); }
    DebugForm* DebugWindow() const { return debug_.get(); }

private:
    void Form_Load() override;
    void Form_QueryUnload(int& cancel, int unloadMode) override;

    void Command1_Click(int index);
    void TabStrip1_Click();
    void ModemInitEdit_Change();
    void ModemResetEdit_Change();
    void LineLenSlider_Scroll();
    void SpeedSlider_Scroll();
    void WahllverfahrenOpt_Click(int index);
    void MitUmbruchChk_Click();
    void SkriptName_Change(int index);
    void Timer1_Timer();
    void Edit_Change(int index);
    void Edit_KeyPress(int index, int& key);
    void Comm1_OnComm();
    void Command1_MouseMove(int index, int button, int shift, float x, float y);
    void Edit_MouseMove(int index, int button, int shift, float x, float y);
    void TabStrip1_MouseMove(int button, int shift, float x, float y);
    void StatusDisplay_MouseMove(int button, int shift, float x, float y);
    void WrapFrame_MouseMove(int button, int shift, float x, float y);

    void Init();
    bool ProbePorts();
    void EvaluateCommandLine();
    void RunUnattended(int script);
    void ReadStartDataFromIniFile();
    void WriteStartDataToIniFile();
    void ReadCurrSkriptText();
    // False when the changed script could not be stored: it then stays in the editor, still
    // changed, and what was about to replace it (another tab, the end) does not happen.
    bool WriteCurrSkriptText();
    bool SaveSkript() { return WriteCurrSkriptText(); }
    void SendSkript();
    // " " + text in the status line (also the run's status).
    void Status(const std::wstring& text);
    // Sets values in the file as it is now. One box when that fails (the file cannot be read or
    // written), worded for what was saved (failure: its first line) and naming the cause; false then.
    bool UpdateIniOrReport(const std::function<void(IniDocument&)>& change, const std::wstring& failure);
    void ModemStringChanged(const wchar_t* box, std::wstring& setting);
    void ShowHint(const wchar_t* hint);
    platform::TextBox CurrentEdit() const;
    void SetTabSelection(int tab);

    // The run's editor, buttons, port and waits (EditorRunHost).
    friend class EditorRunHost;
    void BeginRun();
    void EndRun();
    void Pause(int milliseconds);

    std::wstring appFolder_;
    std::wstring commandLine_;
    std::wstring iniFile_;
    platform::SerialPort comm1_;
    ModemDialogue dialogue_;
    Settings settings_;
    std::array<bool, kPortCount + 1> portAvailable_{};
    std::unique_ptr<DebugForm> debug_;
    int previousTab_ = 1;
    bool modified_ = false;
    bool pauseElapsed_ = false;
    bool unattended_ = false;
    bool endWithoutSaving_ = false;
    // Telvix.Ini was there but could not be read at start: what is in memory are the defaults, and
    // they are not written over it.
    bool settingsUnread_ = false;
    bool revertingTab_ = false;
    int caretBeforeRun_ = 0;
    int exitCode_ = ExitCodeFor(Ending::Ordinary);
};

}  // namespace telvix
