#include "phone-book/core/Texts.h"
#include "phone-book/shell/MainForm.h"
#include "platform/forms/Runtime.h"

#include <windows.h>

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    platform::InitRuntime(wendal::kTitle);
    wendal::MainForm form;
    form.Load();
    return platform::RunMessageLoop();
}
