#include "FormGeometry.h"
#include "ItemFacts.h"
#include "MainForm.h"
#include "Message.h"
#include "Runtime.h"
#include "Setup.h"
#include "SetupForm.h"
#include "Texts.h"
#include "Win32FileSystem.h"

#include <windows.h>

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    platform::InitRuntime(nuvick::kTitle);
    const std::wstring folder = toolbox::GetAppPath();
    toolbox::Win32FileSystem files;
    if (nuvick::ChooseStartMode(files, folder) == nuvick::StartMode::Setup) {
        nuvick::SetupForm setup(folder, folder + platform::ExeName() + L".exe", nuvick::TimeOfDayRandom());
        setup.Show();
        return platform::RunMessageLoop();
    }
    nuvick::MainForm compose(folder, nuvick::SplitCommandLine(platform::CommandLineArgs()), nuvick::InspectItem);
    compose.PrepareMessage();
    return platform::RunMessageLoop();
}
