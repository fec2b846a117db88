// Ruvon: composes a context-menu entry for drives, folders or a file type and exports it as an
// INF installation script.
#include "context-menu-editor/core/Texts.h"
#include "context-menu-editor/shell/MainForm.h"
#include "platform/forms/Runtime.h"

#include <windows.h>

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    platform::InitRuntime(ruvon::kTitle);
    ruvon::MainForm form;
    form.Show();
    return platform::RunMessageLoop();
}
