#include "GlimsyForm.h"
#include "GlimsyLayout.h"
#include "Runtime.h"

#include <windows.h>

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    platform::InitRuntime(glimsy::kTitle);
    glimsy::GlimsyForm form;
    form.Show();
    return platform::RunMessageLoop();
}
