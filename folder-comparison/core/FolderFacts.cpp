#include "folder-comparison/core/FolderFacts.h"

#include <vector>

namespace sondrak {

const FolderEntry* FolderFacts::Listed(const std::wstring& path) {
    const std::size_t slash = path.rfind(L'\\');
    if (slash == std::wstring::npos) return nullptr;
    const std::wstring folder = path.substr(0, slash + 1);
    auto known = folders_.find(folder);
    if (known == folders_.end()) {
        std::vector<FolderEntry> entries;
        std::unordered_map<std::wstring, FolderEntry> files;
        if (fs_.ListFolder(folder, entries))
            for (FolderEntry& entry : entries)
                if (!entry.folder) files.emplace(entry.name, std::move(entry));
        known = folders_.emplace(folder, std::move(files)).first;
    }
    const auto file = known->second.find(path.substr(slash + 1));
    return file == known->second.end() ? nullptr : &file->second;
}

std::optional<FileStamp> FolderFacts::Stamp(const std::wstring& path) {
    const FolderEntry* entry = Listed(path);
    const std::optional<FileStamp> listed = entry ? StampOf(*entry) : std::nullopt;
    return listed ? listed : StampNow(fs_, path);
}

}  // namespace sondrak
