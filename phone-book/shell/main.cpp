#include "MainForm.h"
#include "Runtime.h"
#include "Texts.h"

#include <windows.h>

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    platform::InitRuntime(wendal::kTitle);
    wendal::MainForm form;
    form.Load();
    return platform::RunMessageLoop();
}
