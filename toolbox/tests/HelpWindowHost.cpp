// A small host program that opens the toolbox's help window, for the end-to-end test of the
// UI driver; its about action is a plain toolbox about box.
#include "platform/forms/Runtime.h"
#include "toolbox/shell/About.h"
#include "toolbox/shell/HelpForm.h"

#include <windows.h>

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    platform::InitRuntime(L"Hilfe");
    toolbox::HelpForm help([] {
        toolbox::ShowAboutBox({L"Wendal", L"DIE Wahlhilfe f\u00FCr Windows 95/NT", L"1996, 1997"});
    });
    help.Show();
    return platform::RunMessageLoop();
}
