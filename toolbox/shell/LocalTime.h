#pragma once
// The one conversion to local time: of a file's time (UTC, as Windows keeps it) and of the clock,
// in the form the cores see.
#include "toolbox/core/FileTime.h"

#include <windows.h>

#include <optional>

namespace toolbox {

// Nothing when the time cannot be converted.
std::optional<FileTime> LocalFileTime(const FILETIME& utc);
// The clock's local time now.
FileTime LocalTimeNow();

}  // namespace toolbox
