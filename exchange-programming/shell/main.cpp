// Telvix: programs a telephone exchange through the modem with ten named scripts.
#include "FormGeometry.h"
#include "MainForm.h"
#include "Runtime.h"
#include "Texts.h"

#include <windows.h>

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    platform::InitRuntime(telvix::text::kTitle);
    telvix::MainForm form(toolbox::GetAppPath(), platform::CommandLineArgs());
    form.Show();
    platform::RunMessageLoop();
    return form.ExitCode();
}
