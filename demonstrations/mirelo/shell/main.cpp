#include "MainForm.h"
#include "MainFormLayout.h"
#include "Runtime.h"
#include "Texts.h"

#include <windows.h>

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    platform::InitRuntime(mirelo::kTitle);
    mirelo::CheckMarkForm second;
    mirelo::MainForm first(second);
    first.Show();
    return platform::RunMessageLoop();
}
