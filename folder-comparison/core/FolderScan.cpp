#include "folder-comparison/core/FolderScan.h"

#include "toolbox/core/Paths.h"

namespace sondrak {
namespace {

void CollectInto(FileSystem& fs, const std::wstring& folder, RunEvents& events, std::vector<CollectedFile>& files) {
    const std::wstring base = toolbox::AddBackslash(folder);
    std::vector<FolderEntry> entries;
    std::vector<std::wstring> subfolders;
    if (fs.ListFolder(base, entries)) {
        for (FolderEntry& entry : entries) {
            if (entry.name.empty() || entry.name[0] == L'.') continue;
            if (entry.folder)
                subfolders.push_back(base + entry.name);
            else
                files.push_back({base + entry.name, StampOf(entry)});
        }
    }
    events.HandEventsOn();
    while (!subfolders.empty()) {
        CollectInto(fs, subfolders.back(), events, files);
        subfolders.pop_back();
    }
}

}  // namespace

std::vector<CollectedFile> CollectFiles(FileSystem& fs, const std::wstring& folder, RunEvents& events) {
    std::vector<CollectedFile> files;
    CollectInto(fs, folder, events, files);
    return files;
}

}  // namespace sondrak
