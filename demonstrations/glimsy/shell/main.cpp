#include "demonstrations/glimsy/shell/MainForm.h"
#include "demonstrations/glimsy/shell/MainFormLayout.h"
#include "demonstrations/glimsy/shell/Texts.h"
#include "platform/forms/Runtime.h"

#include <windows.h>

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    platform::InitRuntime(glimsy::kTitle);
    glimsy::MainForm form;
    form.Show();
    return platform::RunMessageLoop();
}
