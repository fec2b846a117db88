#pragma once
// The start batch calls Windows from the command prompt, so it goes with BootGUI off: the two
// boxes are never ticked together, and at start the start batch shows ticked only when its call
// is planted and BootGUI is off.
#include "msdos-sys-options/core/Places.h"

#include <optional>

namespace vortel {

enum class StartBox { BootGUI, StartBatch };

// The box that the other's change unticks: ticking one unticks the other; unticking changes
// nothing.
std::optional<StartBox> BoxToUntick(StartBox changed, bool ticked);

// Whether C:\autoexec.bat calls the start batch; a hidden or system start file is not looked at.
bool AutoexecContainsZuzzo(const Places& places);
// The start batch box at start, after the options were read.
bool StartBatchAtStart(bool planted, bool bootGui);

}  // namespace vortel
