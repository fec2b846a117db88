#include "scanning-desk/shell/Program.h"

#include "platform/forms/Runtime.h"
#include "platform/forms/WindowClasses.h"
#include "scanning-desk/shell/MainForm.h"

#include <windows.h>

namespace dubrin {

int RunDesk(const DeskBuild& build) {
    platform::InitRuntime(build.title);
    if (platform::PrevInstance()) {
        if (HWND running = FindWindowW(platform::kFormClass, build.title)) {
            if (IsIconic(running)) ShowWindow(running, SW_RESTORE);
            SetForegroundWindow(running);
        }
        return 0;
    }
    MainForm form(build);
    form.Show();
    return platform::RunMessageLoop();
}

}  // namespace dubrin
