#include "toolbox/shell/LocalTime.h"

namespace toolbox {
namespace {
FileTime FromSystemTime(const SYSTEMTIME& st) {
    return FileTime{st.wYear, st.wMonth, st.wDay, st.wHour, st.wMinute, st.wSecond};
}
}  // namespace

std::optional<FileTime> LocalFileTime(const FILETIME& utc) {
    FILETIME local;
    SYSTEMTIME st;
    if (!FileTimeToLocalFileTime(&utc, &local) || !FileTimeToSystemTime(&local, &st)) return std::nullopt;
    return FromSystemTime(st);
}

FileTime LocalTimeNow() {
    SYSTEMTIME st;
    GetLocalTime(&st);
    return FromSystemTime(st);
}

}  // namespace toolbox
