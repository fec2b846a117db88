#include "platform/system/Drives.h"

#include <windows.h>

namespace platform {

std::optional<DriveType> TypeOfDrive(const std::wstring& root) {
    switch (GetDriveTypeW(root.c_str())) {
    case DRIVE_REMOVABLE: return DriveType::Removable;
    case DRIVE_FIXED: return DriveType::Fixed;
    case DRIVE_REMOTE: return DriveType::Network;
    case DRIVE_CDROM: return DriveType::CdRom;
    case DRIVE_RAMDISK: return DriveType::RamDisk;
    case DRIVE_UNKNOWN: return DriveType::Unknown;
    default: return std::nullopt;
    }
}

std::vector<Drive> UsableDrives() {
    // The logical drives, and every letter that leads to a root: Wine leaves a drive mapped in
    // its prefix folder out of the logical drives.
    const DWORD logical = GetLogicalDrives();
    std::vector<Drive> drives;
    for (int i = 0; i < 26; ++i) {
        const Drive probe{static_cast<wchar_t>(L'A' + i), DriveType::Unknown};
        const auto type = TypeOfDrive(probe.Root());
        if (type && *type != DriveType::Unknown)
            drives.push_back({probe.letter, *type});
        else if (logical & (1u << i))
            drives.push_back(probe);
    }
    return drives;
}

}  // namespace platform
