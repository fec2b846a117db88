#pragma once
// MSDOS.SYS, the start batch and the start file saved as one (toolbox::SaveTogether), and a save
// that was stopped half-way mended at the next start.
#include "toolbox/core/FileCause.h"
#include "msdos-sys-options/core/MsdosOptions.h"
#include "msdos-sys-options/core/Places.h"

#include <optional>
#include <string>

namespace vortel {

// What MSDOS.SYS carries after every access: read-only, hidden and system.
inline constexpr unsigned kSystemFileAttributes = toolbox::kReadOnly | toolbox::kHidden | toolbox::kSystem;

// A message box to show: its text and its style (platform/codes/MsgBoxCodes.h).
struct Notice {
    std::wstring text;
    int style = 0;
};

// Writes the option texts into MSDOS.SYS as it is now, writes or deletes the start batch and
// plants or removes its call in the start file: all three or none. Nothing when saved; otherwise
// why not, for a critical box.
std::optional<std::wstring> SaveFiles(const Places& places, const std::wstring& msdosSysPath, const OptionTexts& texts,
                                      bool zuzzo, toolbox::FileCause& cause);

// At start: a save stopped between its replacements left MSDOS.SYS and the start files
// disagreeing; they are brought level before they are read. A record that is cut or names other
// files than these three and their copies, or a file changed since the stop, leaves everything as
// it is. What to tell the user, nothing when there was no such save.
std::optional<Notice> MendStoppedSave(const Places& places, const std::wstring& msdosSysPath,
                                      toolbox::FileCause& cause);

}  // namespace vortel
