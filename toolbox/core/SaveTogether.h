#pragma once
// A save that changes several small files as one: either all of them take their new content or,
// as far as the file system allows, none does.
#include "toolbox/core/FileSystem.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace toolbox {

struct FileChange {
    std::wstring path;
    std::optional<std::string> bytes;  // the new content; nothing: the file goes
    unsigned attributes = 0;           // what the file carries once written (kReadOnly, kHidden, ...)
};

struct SaveTogetherResult {
    // The change that could not be made; nothing when all are made.
    std::optional<std::size_t> failed;
    // Changes already made that could not be put back when a later one failed.
    std::vector<std::size_t> notPutBack;
    // Why the failed change failed, as the file system numbers its errors (FileSystem::LastError).
    unsigned long error = 0;
    bool Saved() const { return !failed; }
};

// First writes every new content to a temporary file of its own beside its target
// (FileSystem::CreateTemporaryFor), flushed and with its attributes; only when all are ready are
// the targets replaced (or deleted) in their order. When one fails, the ones before it get their
// earlier content and attributes back and no temporary file of the save is left. A target keeps its
// attributes (a read-only one too) until the instant of its replacement. The earlier contents
// are held in memory to put them back, so this is for small files.
SaveTogetherResult SaveTogether(FileSystem& fs, const std::vector<FileChange>& changes);

}  // namespace toolbox
