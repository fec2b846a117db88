#pragma once
// The kinds of drive. Without windows.h, so the platform-neutral cores can decide by them (what
// a drive list shows of a drive).

namespace platform {

enum class DriveType { Unknown, Removable, Fixed, Network, CdRom, RamDisk };

}  // namespace platform
