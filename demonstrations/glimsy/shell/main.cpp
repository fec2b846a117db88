#include "MainForm.h"
#include "MainFormLayout.h"
#include "Runtime.h"
#include "Texts.h"

#include <windows.h>

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    platform::InitRuntime(glimsy::kTitle);
    glimsy::MainForm form;
    form.Show();
    return platform::RunMessageLoop();
}
