#pragma once
// The times and sizes of the files a run compares, read with one listing per folder instead of
// one query per file: a folder is listed when the run first needs one of its files, so the
// facts are those of the files as they are now. A file the listing does not tell about is
// asked for on its own.
#include "folder-comparison/core/FileStamp.h"
#include "toolbox/core/FileSystem.h"

#include <string>
#include <unordered_map>

namespace sondrak {

using toolbox::FileSystem;
using toolbox::FolderEntry;

class FolderFacts {
public:
    explicit FolderFacts(FileSystem& fs) : fs_(fs) {}
    // Nothing when the file is not there or cannot be read.
    std::optional<FileStamp> Stamp(const std::wstring& path);

private:
    const FolderEntry* Listed(const std::wstring& path);
    FileSystem& fs_;
    // Folder (with its trailing backslash) to its files by name.
    std::unordered_map<std::wstring, std::unordered_map<std::wstring, FolderEntry>> folders_;
};

}  // namespace sondrak
