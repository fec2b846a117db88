#pragma once
// Form1: stays hidden behind its tray icon. Clicks on the icon end the session, show the help
// or open the menu; a start switch ends the session at once.
#include "platform/forms/Form.h"
#include "shutdown-tool/shell/SessionEnd.h"
#include "toolbox/shell/TrayIcon.h"

#include <string>

namespace halden {

inline constexpr int kTrayIconId = 1;

class MainForm : public toolbox::TrayIconForm {
public:
    // commandLine: the program's arguments (the runtime's Command).
    explicit MainForm(std::wstring commandLine, SessionEnder endSession = EndWindowsSession);

    void NiKeyEvent(int& iKeyEvent) override;
    void DoHalden(unsigned i);
    void ShowPum();
    void ShowInfo();

    bool ForceChecked() const;
    int ExitCode() const { return exitCode_; }

private:
    void Form_Load() override;
    void Form_Unload(int& cancel) override;
    void pumHalden_Click(int index);

    std::wstring commandLine_;
    SessionEnder endSession_;
    bool trayIconShown_ = false;
    int exitCode_ = 0;
};

}  // namespace halden
