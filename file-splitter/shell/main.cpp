// Trenzo: writes a file sent to it onto floppy disks, one piece per disk, with the restore
// program on the first one.
#include "file-splitter/core/Texts.h"
#include "file-splitter/shell/MainForm.h"
#include "platform/forms/Runtime.h"

#include <windows.h>

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    platform::InitRuntime(trenzo::kTitle);
    trenzo::MainForm form(platform::CommandLineArgs());
    form.Show();
    return platform::RunMessageLoop();
}
