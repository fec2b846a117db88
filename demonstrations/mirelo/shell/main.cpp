#include "MireloForms.h"
#include "MireloLayouts.h"
#include "Runtime.h"

#include <windows.h>

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    platform::InitRuntime(mirelo::kTitle);
    mirelo::Form1 second;
    mirelo::Form01 first(second);
    first.Show();
    return platform::RunMessageLoop();
}
