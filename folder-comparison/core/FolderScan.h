#pragma once
#include "folder-comparison/core/FileStamp.h"
#include "folder-comparison/core/RunEvents.h"
#include "toolbox/core/FileSystem.h"

#include <optional>
#include <string>
#include <vector>

namespace sondrak {

using toolbox::FileSystem;
using toolbox::FolderEntry;

struct CollectedFile {
    std::wstring path;              // full path
    std::optional<FileStamp> seen;  // from the listing, when it told
};

// Every file in and below the folder: a folder's own files before those of its subfolders,
// the subfolders descended last listed first. Names beginning with "." are skipped; a folder
// that cannot be listed adds nothing and the collection goes on. Hands events on after each
// folder listing, whatever the faster-execution box says.
std::vector<CollectedFile> CollectFiles(FileSystem& fs, const std::wstring& folder, RunEvents& events);

}  // namespace sondrak
