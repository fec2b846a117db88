#include "dragdrop-mailer/core/Message.h"
#include "dragdrop-mailer/core/Setup.h"
#include "dragdrop-mailer/core/Texts.h"
#include "dragdrop-mailer/shell/ItemFacts.h"
#include "dragdrop-mailer/shell/MainForm.h"
#include "dragdrop-mailer/shell/SetupForm.h"
#include "platform/forms/Runtime.h"
#include "toolbox/shell/FormGeometry.h"
#include "toolbox/shell/Win32FileSystem.h"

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
