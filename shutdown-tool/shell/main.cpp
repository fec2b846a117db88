#include "platform/forms/Runtime.h"
#include "shutdown-tool/core/Texts.h"
#include "shutdown-tool/shell/MainForm.h"

#include <windows.h>

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    platform::InitRuntime(halden::kTitle);
    halden::MainForm form(platform::CommandLineArgs());
    form.Load();
    platform::RunMessageLoop();
    return form.ExitCode();
}
