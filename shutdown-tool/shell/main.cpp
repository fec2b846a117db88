#include "MainForm.h"
#include "Runtime.h"
#include "Texts.h"

#include <windows.h>

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    platform::InitRuntime(halden::kTitle);
    halden::MainForm form(platform::CommandLineArgs());
    form.Load();
    platform::RunMessageLoop();
    return form.ExitCode();
}
