#pragma once
// Where the program's drives are. The program works on the real drives; the tests let a
// temporary folder stand in for each drive, so nothing touches the machine's own C:\.
// Paths inside the program are written as the user knows them ("C:\msdos.sys").
#include "toolbox/core/FileSystem.h"

#include <functional>
#include <memory>
#include <string>

namespace vortel {

struct Places {
    // A drive's root folder with its trailing backslash; empty when there is no such drive.
    std::function<std::wstring(wchar_t drive)> driveRoot;
    std::wstring windowsFolder;  // as WINDIR names it
    // Where the three files are saved, and a stopped save mended.
    std::shared_ptr<toolbox::FileSystem> files;

    // The file behind a path "X:\...", or empty when its drive does not exist.
    std::wstring Physical(const std::wstring& path) const;
};

// The real drives and the WINDIR of the environment.
Places RealPlaces();

}  // namespace vortel
