#include "shutdown-tool/shell/MainForm.h"

#include "platform/forms/MsgBox.h"
#include "platform/forms/ProgramIcon.h"
#include "shutdown-tool/core/Session.h"
#include "shutdown-tool/core/Texts.h"
#include "shutdown-tool/shell/MainFormLayout.h"
#include "toolbox/shell/About.h"

namespace halden {
namespace {
constexpr int kIconResource = 1;
}

MainForm::MainForm(std::wstring commandLine, SessionEnder endSession)
    : TrayIconForm(MainFormLayout()), commandLine_(std::move(commandLine)), endSession_(std::move(endSession)) {
    OnMenu(L"pumHalden", &MainForm::pumHalden_Click);
}

void MainForm::Form_Load() {
    const StartSwitch start = ReadStartSwitch(commandLine_);
    if (start.mode) {
        // A batch file's switch: end the session at once; the force flag is cleared here.
        if (!endSession_(*start.mode)) exitCode_ = 1;
        RunAfterLoad([this] { Unload(); });
        return;
    }
    if (!start.converted.empty()) {
        platform::MsgBox(UnknownSwitchMessage(start.converted), platform::vbCritical, kTitle);
        ShowInfo();
        exitCode_ = 2;
        RunAfterLoad([this] { Unload(); });
        return;
    }
    HICON icon = platform::ProgramIcon(kIconResource);
    SetIcon(icon);
    toolbox::ShowSysGlimsy(*this, kTrayIconId, icon, kTrayTip);
    trayIconShown_ = true;
}

// The icon goes while the window that owns it still exists.
void MainForm::Form_Unload(int&) {
    if (trayIconShown_) toolbox::KillSysGlimsy(*this, kTrayIconId);
    trayIconShown_ = false;
}

void MainForm::NiKeyEvent(int& iKeyEvent) {
    switch (iKeyEvent) {
    case toolbox::cLeftClick: ShowInfo(); break;
    case toolbox::cRightClick: ShowPum(); break;
    case toolbox::cLeftDblClick: DoHalden(kShutdown); break;
    case toolbox::cRightDblClick: DoHalden(kRestart); break;
    default: break;
    }
}

void MainForm::DoHalden(unsigned i) {
    if (!endSession_(SessionFlags(i, ForceChecked()))) platform::MsgBox(kSessionRefused, platform::vbCritical, kTitle);
}

void MainForm::ShowPum() {
    // A popup menu of a hidden window closes on a click elsewhere only when that window is in front.
    TakeForeground();
    PopupMenu(L"pum", L"pumHalden", kPumCancel);
}

void MainForm::ShowInfo() {
    const std::wstring text = HelpText();
    toolbox::ShowAboutBox({kTitle, text.c_str(), kYears});
}

bool MainForm::ForceChecked() const { return Menu(L"pumHalden", kPumForce).Checked(); }

void MainForm::pumHalden_Click(int index) {
    switch (index) {
    case kPumShutdown: DoHalden(kShutdown); break;
    case kPumRestart: DoHalden(kRestart); break;
    case kPumLogOff: DoHalden(kLogOff); break;
    case kPumForce:
        Menu(L"pumHalden", kPumForce).SetChecked(!ForceChecked());
        ShowPum();
        break;
    case kPumQuit: Unload(); break;
    case kPumInfo: ShowInfo(); break;
    default: break;
    }
}

}  // namespace halden
