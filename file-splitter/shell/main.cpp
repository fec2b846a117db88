// Trenzo: writes a file sent to it onto floppy disks, one piece per disk, with the restore
// program on the first one.
#include "MainForm.h"
#include "Runtime.h"
#include "Texts.h"

#include <windows.h>

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    platform::InitRuntime(trenzo::kTitle);
    trenzo::MainForm form(platform::CommandLineArgs());
    form.Show();
    return platform::RunMessageLoop();
}
