// Sondrak: compares two dropped folders by date or by content and brings them level.
#include "MainForm.h"
#include "MainFormLayout.h"
#include "Runtime.h"
#include "Texts.h"

#include <windows.h>

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    platform::InitRuntime(sondrak::kTitle);
    sondrak::MainForm form;
    form.Show();
    return platform::RunMessageLoop();
}
