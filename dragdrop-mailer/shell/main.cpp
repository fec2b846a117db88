#include "MainForm.h"
#include "ItemFacts.h"
#include "Message.h"
#include "Runtime.h"
#include "SetupForm.h"
#include "Texts.h"

#include <windows.h>

// The installed program carries the marker file and makes per-recipient copies; a copy composes
// a message with the files of its command line.
int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    platform::InitRuntime(nuvick::kTitle);
    const std::wstring folder = platform::AppPath() + (platform::AppPath().back() == L'\\' ? L"" : L"\\");
    const std::wstring marker = folder + nuvick::kMarkerFile;
    if (GetFileAttributesW(marker.c_str()) != INVALID_FILE_ATTRIBUTES) {
        nuvick::SetupForm setup(folder, folder + platform::ExeName() + L".exe", nuvick::TimeOfDayRandom());
        setup.Load();
        setup.SetCaption(std::wstring(nuvick::kTitle) + nuvick::kSetupCaption);
        setup.Show();
        return platform::RunMessageLoop();
    }
    nuvick::MainForm compose(folder, nuvick::SplitCommandLine(platform::CommandLineArgs()), nuvick::InspectItem);
    compose.PrepareMessage();
    return platform::RunMessageLoop();
}
