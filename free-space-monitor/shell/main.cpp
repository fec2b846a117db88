// Kondra: watches the free space of the chosen drives with one tray icon each.
#include "MainForm.h"
#include "MainFormLayout.h"
#include "Runtime.h"
#include "Texts.h"

#include <windows.h>

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    platform::InitRuntime(kondra::kTitle);
    kondra::Win32Machine machine;
    kondra::RegistrySettings store;
    kondra::MainForm form(machine, store);
    form.Load();
    return platform::RunMessageLoop();
}
