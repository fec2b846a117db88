#pragma once
// Where the program's drives are. The program works on the real drives; the tests let a folder
// stand in for each drive (a temporary one under Wine, one in memory natively), so nothing
// touches the machine's own C:\. Paths inside the program are written as the user knows them
// ("C:\msdos.sys").
#include "toolbox/core/FileSystem.h"

#include <functional>
#include <memory>
#include <string>

namespace vortel {

struct Places {
    // A drive's root folder with its trailing backslash; empty when there is no such drive.
    std::function<std::wstring(wchar_t drive)> driveRoot;
    std::wstring windowsFolder;  // as WINDIR names it
    // The files on the drives: MSDOS.SYS, the start files and the logos.
    std::shared_ptr<toolbox::FileSystem> files;

    // The file behind a path "X:\...", or empty when its drive does not exist; any other path
    // as it is.
    std::wstring Physical(const std::wstring& path) const;
    // A file on drive C: or on the given drive as the user knows it ("C:\..."); any other path
    // as it is.
    std::wstring Logical(const std::wstring& physical, wchar_t drive) const;
    // A file (not a folder) at the path; hidden and system files count only when asked for.
    bool HasFile(const std::wstring& path, bool hiddenAndSystemToo) const;
};

// The root of a real drive: "X:\" for the letters A to Z, empty for any other character.
std::wstring DriveRoot(wchar_t drive);

}  // namespace vortel
