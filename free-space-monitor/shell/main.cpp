// Kondra: watches the free space of the chosen drives with one tray icon each.
#include "free-space-monitor/core/Texts.h"
#include "free-space-monitor/shell/MainForm.h"
#include "free-space-monitor/shell/MainFormLayout.h"
#include "platform/forms/Runtime.h"

#include <windows.h>

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    platform::InitRuntime(kondra::kTitle);
    kondra::Win32Machine machine;
    kondra::RegistrySettings store;
    kondra::MainForm form(machine, store);
    form.Load();
    return platform::RunMessageLoop();
}
