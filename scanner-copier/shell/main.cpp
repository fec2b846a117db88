// Skovel: scans a page and prints it at once, as a photocopier does.
#include "platform/forms/Runtime.h"
#include "scanner-copier/core/Texts.h"
#include "scanner-copier/shell/MainForm.h"

#include <windows.h>

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    platform::InitRuntime(skovel::kTitle);
    skovel::MainForm form;
    form.Show();
    return platform::RunMessageLoop();
}
