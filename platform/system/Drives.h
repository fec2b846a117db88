#pragma once
// The drives a user can use: local, removable, CD and mapped network drives.
#include "platform/codes/DriveTypes.h"

#include <optional>
#include <string>
#include <vector>

namespace platform {

struct Drive {
    wchar_t letter;  // upper case
    DriveType type;
    std::wstring Root() const { return {letter, L':', L'\\'}; }
};

// The kind of the drive at a root ("C:\"); nothing when no drive is there.
std::optional<DriveType> TypeOfDrive(const std::wstring& root);

// Every drive from A: to Z: in letter order.
std::vector<Drive> UsableDrives();

}  // namespace platform
