#include "batch-renamer/core/Texts.h"
#include "batch-renamer/shell/MainForm.h"
#include "batch-renamer/shell/MainFormLayout.h"
#include "platform/forms/Runtime.h"
#include "toolbox/shell/Win32FileSystem.h"

#include <windows.h>

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    platform::InitRuntime(pilko::kTitle);
    toolbox::Win32FileSystem fs;
    pilko::MainForm form(fs);
    form.Show();
    return platform::RunMessageLoop();
}
