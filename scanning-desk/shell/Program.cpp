#include "scanning-desk/shell/Program.h"

#include "platform/forms/Runtime.h"
#include "scanning-desk/shell/MainForm.h"

namespace dubrin {

int RunDesk(const DeskBuild& build) {
    platform::InitRuntime(build.title);
    if (platform::PrevInstance()) {
        platform::BringRunningCopyForward(build.title);
        return 0;
    }
    MainForm form(build);
    form.Show();
    return platform::RunMessageLoop();
}

}  // namespace dubrin
