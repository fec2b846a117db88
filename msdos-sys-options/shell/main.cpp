// Vortel: edits the boot options of Windows 95 in MSDOS.SYS and the start-up batch file.
#include "MainForm.h"
#include "Runtime.h"
#include "Texts.h"

#include <windows.h>

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    platform::InitRuntime(vortel::kTitle);
    vortel::MainForm form;
    form.Show();
    return platform::RunMessageLoop();
}
