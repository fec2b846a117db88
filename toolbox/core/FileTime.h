#pragma once
// A file's last-change time as the shell shows it: local time, to the second. The one time
// stamp of the cores' file-system seams; toolbox/shell/LocalTime.h makes it from a FILETIME
// (and reads the clock in the same form).

namespace toolbox {

struct FileTime {
    int year = 0, month = 0, day = 0;
    int hour = 0, minute = 0, second = 0;
    bool operator==(const FileTime&) const = default;
};

}  // namespace toolbox
