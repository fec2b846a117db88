#include "MainForm.h"
#include "MainFormLayout.h"
#include "Runtime.h"
#include "Texts.h"
#include "Win32FileSystem.h"

#include <windows.h>

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    platform::InitRuntime(pilko::kTitle);
    toolbox::Win32FileSystem fs;
    pilko::MainForm form(fs);
    form.Show();
    return platform::RunMessageLoop();
}
