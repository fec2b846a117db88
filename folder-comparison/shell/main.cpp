// Sondrak: compares two dropped folders by date or by content and brings them level.
#include "folder-comparison/core/Texts.h"
#include "folder-comparison/shell/MainForm.h"
#include "folder-comparison/shell/MainFormLayout.h"
#include "platform/forms/Runtime.h"

#include <windows.h>

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    platform::InitRuntime(sondrak::kTitle);
    sondrak::MainForm form;
    form.Show();
    return platform::RunMessageLoop();
}
