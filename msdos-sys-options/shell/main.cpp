// Vortel: edits the boot options of Windows 95 in MSDOS.SYS and the start-up batch file.
#include "msdos-sys-options/core/Texts.h"
#include "msdos-sys-options/shell/MainForm.h"
#include "platform/forms/Runtime.h"

#include <windows.h>

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    platform::InitRuntime(vortel::kTitle);
    vortel::MainForm form;
    form.Show();
    return platform::RunMessageLoop();
}
