#pragma once
// Finding MSDOS.SYS at start: on drive C:, or on the host drive that its [Paths] HostWinBootDrv
// names; a save stopped half-way is mended before the file is read, and a file that is no text
// is refused.
#include "toolbox/core/FileCause.h"
#include "msdos-sys-options/core/Places.h"
#include "msdos-sys-options/core/SaveFiles.h"

#include <optional>
#include <string>

namespace vortel {

inline constexpr wchar_t kMsdosSysOnC[] = L"C:\\msdos.sys";

struct MsdosSysAtStart {
    std::wstring path;                  // "C:\msdos.sys", or the same name on the host drive
    std::string text;                   // its bytes, to read the options from
    std::optional<Notice> stoppedSave;  // a stopped save was mended: told before anything else
    std::wstring fatal;                 // why the program cannot go on; empty when path and text hold
};

// Every MSDOS.SYS found is left read-only, hidden and system.
MsdosSysAtStart OpenMsdosSys(const Places& places, toolbox::FileCause& cause);

}  // namespace vortel
