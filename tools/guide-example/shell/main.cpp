// Name: counts the words of a text.
#include "new-folder/core/Texts.h"
#include "new-folder/shell/MainForm.h"
#include "platform/forms/Runtime.h"

#include <windows.h>

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    platform::InitRuntime(name::kTitle);
    name::MainForm form;
    form.Show();
    return platform::RunMessageLoop();
}
