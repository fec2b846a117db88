#include "Autostart.h"

#include "FormGeometry.h"
#include "Runtime.h"
#include "ShellLink.h"

namespace kondra {

bool CreateStartupShortcut(const std::wstring& linkName) {
    // The program's own path: the program folder already ends in one backslash.
    const std::wstring target = toolbox::GetAppPath() + platform::ExeName() + L".exe";
    return platform::CreateShellLink(platform::SpecialFolder::Startup, linkName, target, L"");
}

}  // namespace kondra
