#include "free-space-monitor/core/TrayNotify.h"

#include "free-space-monitor/core/DiskSpace.h"
#include "toolbox/core/TrayClicks.h"

namespace kondra {

IconAction ActionForMouseMessage(long mouseMessage) {
    switch (mouseMessage) {
    case toolbox::kTrayLeftDblClk: return IconAction::OpenInExplorer;
    case toolbox::kTrayRightDown: return IconAction::ShowMenu;
    default: return IconAction::None;
    }
}

std::wstring ExplorerCommandLine(int drive) { return std::wstring(L"explorer ") + DriveLetter(drive) + L":"; }

}  // namespace kondra
