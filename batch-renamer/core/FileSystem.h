#pragma once
// What the renamer needs of the file system; the shell implements it, the tests fake it.
#include "FileTime.h"
#include "Progress.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace pilko {

using toolbox::Progress;

// Local time of the last change.
using FileStamp = toolbox::FileTime;

struct FileFacts {
    bool isFolder = false;
    uint64_t size = 0;
    FileStamp modified;
};

class FileSystem {
public:
    virtual ~FileSystem() = default;
    // Nothing when the path is missing or cannot be read.
    virtual std::optional<FileFacts> Inspect(const std::wstring& path) = 0;
    // Names of the ordinary files of a folder (no folders, no hidden or system files).
    virtual std::vector<std::wstring> OrdinaryFileNames(const std::wstring& folder) = 0;
    // Whether anything (file or folder) has this path.
    virtual bool Exists(const std::wstring& path) = 0;
    // Renames a file within its folder; false when the platform refuses.
    virtual bool Rename(const std::wstring& from, const std::wstring& to) = 0;
};

}  // namespace pilko
