// Telvix: programs a telephone exchange through the modem with ten named scripts.
#include "exchange-programming/core/Texts.h"
#include "exchange-programming/shell/MainForm.h"
#include "platform/forms/Runtime.h"
#include "toolbox/shell/FormGeometry.h"

#include <windows.h>

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    platform::InitRuntime(telvix::kTitle);
    telvix::MainForm form(toolbox::GetAppPath(), platform::CommandLineArgs());
    form.Show();
    platform::RunMessageLoop();
    return form.ExitCode();
}
