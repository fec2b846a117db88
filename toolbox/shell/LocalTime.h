#pragma once
// The one conversion of a file's time (UTC, as Windows keeps it) to the local time the cores see.
#include "toolbox/core/FileTime.h"

#include <windows.h>

#include <optional>

namespace toolbox {

// Nothing when the time cannot be converted.
std::optional<FileTime> LocalFileTime(const FILETIME& utc);

}  // namespace toolbox
