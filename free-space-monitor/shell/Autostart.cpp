#include "free-space-monitor/shell/Autostart.h"

#include "platform/forms/Runtime.h"
#include "platform/system/ShellLink.h"
#include "toolbox/shell/FormGeometry.h"

namespace kondra {

bool CreateStartupShortcut(const std::wstring& linkName) {
    const std::wstring folder = platform::SpecialFolderPath(platform::SpecialFolder::Startup);
    if (folder.empty()) return false;
    // The program's own path: the program folder already ends in one backslash.
    const std::wstring appPath = toolbox::GetAppPath();
    platform::ShellLink link;
    link.target = appPath + platform::ExeName() + L".exe";
    link.workingDirectory = appPath;
    return platform::CreateShellLink(folder + linkName + L".lnk", link);
}

}  // namespace kondra
