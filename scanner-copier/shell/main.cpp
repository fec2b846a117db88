// Skovel: scans a page and prints it at once, as a photocopier does.
#include "MainForm.h"
#include "Runtime.h"
#include "Texts.h"

#include <windows.h>

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    platform::InitRuntime(skovel::kTitle);
    skovel::MainForm form;
    form.Show();
    return platform::RunMessageLoop();
}
