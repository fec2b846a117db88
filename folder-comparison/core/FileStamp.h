#pragma once
// A file as the list read it: its size and modification time. The synchronisation replaces,
// deletes or copies from a file only while it still has the stamp the list read.
#include "toolbox/core/FileSystem.h"

#include <cstdint>
#include <optional>
#include <string>

namespace sondrak {

struct FileStamp {
    std::uint64_t size = 0;
    toolbox::FileTime modified;
    bool operator==(const FileStamp&) const = default;
};

// What a listing told of a file; nothing when it did not tell both.
inline std::optional<FileStamp> StampOf(const toolbox::FolderEntry& entry) {
    if (entry.folder || !entry.size || !entry.modified) return std::nullopt;
    return FileStamp{*entry.size, *entry.modified};
}

// The file's stamp now; nothing when no file has the path or it cannot be read.
inline std::optional<FileStamp> StampNow(toolbox::FileSystem& fs, const std::wstring& path) {
    const auto facts = fs.Inspect(path);
    if (!facts || facts->folder) return std::nullopt;
    return FileStamp{facts->size, facts->modified};
}

}  // namespace sondrak
