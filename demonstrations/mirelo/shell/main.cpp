#include "demonstrations/mirelo/shell/MainForm.h"
#include "demonstrations/mirelo/shell/MainFormLayout.h"
#include "demonstrations/mirelo/shell/Texts.h"
#include "platform/forms/Runtime.h"

#include <windows.h>

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    platform::InitRuntime(mirelo::kTitle);
    mirelo::CheckMarkForm second;
    mirelo::MainForm first(second);
    first.Show();
    return platform::RunMessageLoop();
}
