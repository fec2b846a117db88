#include "MainForm.h"
#include "MainFormLayout.h"
#include "Runtime.h"
#include "WinFileSystem.h"

#include <windows.h>

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    platform::InitRuntime(pilko::kTitle);
    pilko::WinFileSystem fs;
    pilko::MainForm form(fs);
    form.Show();
    return platform::RunMessageLoop();
}
