#include "folder-comparison/core/FolderDrop.h"

#include "folder-comparison/core/CaseFold.h"
#include "folder-comparison/core/DateKey.h"
#include "folder-comparison/core/FolderScan.h"
#include "folder-comparison/core/Texts.h"
#include "toolbox/core/Paths.h"

#include <unordered_map>

namespace sondrak {
namespace {

constexpr std::size_t kHandOnEvery = 64;

// The file as the drop reads it: from the listing, or asked for on its own.
std::optional<FileStamp> SeenAtDrop(FileSystem& fs, const CollectedFile& file) {
    return file.seen ? file.seen : StampNow(fs, file.path);
}

std::wstring KeyOf(const std::optional<FileStamp>& stamp) { return stamp ? DateKey(stamp->modified) : std::wstring(); }

void FillFirst(ComparisonList& list, const std::vector<CollectedFile>& files, std::size_t prefix, FileSystem& fs,
               RunEvents& events) {
    list.rows.clear();
    list.rows.reserve(files.size());
    for (std::size_t i = 1; i <= files.size(); ++i) {
        const CollectedFile& file = files[i - 1];
        const std::optional<FileStamp> stamp = SeenAtDrop(fs, file);
        list.rows.push_back({.left = file.path.substr(prefix), .leftKey = KeyOf(stamp), .leftSeen = stamp});
        if (i % kHandOnEvery == 0 && !events.Faster()) events.HandEventsOn();
    }
}

void MergeSecond(ComparisonList& list, const std::vector<CollectedFile>& files, std::size_t prefix, FileSystem& fs,
                 RunEvents& events) {
    // Rows that only the previous second folder had carry no path any more: they go.
    std::erase_if(list.rows, [](const Row& row) { return row.left.empty(); });
    std::unordered_map<std::wstring, std::vector<std::size_t>> byName;
    for (std::size_t r = 0; r < list.rows.size(); ++r) {
        Row& row = list.rows[r];
        row.symbol.clear();
        row.right.clear();
        row.rightKey.clear();
        row.rightSeen.reset();
        byName[FoldCase(row.left)].push_back(r);
    }
    for (std::size_t i = 1; i <= files.size(); ++i) {
        const CollectedFile& file = files[i - 1];
        std::wstring rel = file.path.substr(prefix);
        // The first row of that name not yet taken by this folder: two names that differ only
        // in case (possible on some file systems) each keep their own row.
        std::size_t target = list.rows.size();
        auto found = byName.find(FoldCase(rel));
        if (found != byName.end()) {
            for (std::size_t r : found->second) {
                if (list.rows[r].right.empty()) {
                    target = r;
                    break;
                }
            }
        }
        if (target == list.rows.size()) list.rows.push_back({});
        Row& row = list.rows[target];
        row.right = std::move(rel);
        row.rightSeen = SeenAtDrop(fs, file);
        row.rightKey = KeyOf(row.rightSeen);
        if (i % kHandOnEvery == 0 && !events.Faster()) events.HandEventsOn();
    }
}

}  // namespace

DropCheck CheckDrop(const std::vector<std::wstring>& items, FileSystem& fs) {
    if (items.empty()) return {};
    if (items.size() > 1) return {kDropOneFolderOnly, {}};
    if (!fs.IsFolder(items[0])) return {kDropFoldersOnly, {}};
    std::wstring folder = toolbox::AddBackslash(items[0]);
    if (folder.find(L'?') != std::wstring::npos) return {kDropBadName, {}};
    return {{}, folder};
}

void FillFromFolder(ComparisonList& list, Side side, const std::wstring& folder, FileSystem& fs, RunEvents& events) {
    const std::wstring base = toolbox::AddBackslash(folder);
    if (side == Side::First) {
        list.leftFolder = base;
        list.rows.clear();
    } else {
        list.rightFolder = base;
    }
    const std::vector<CollectedFile> files = CollectFiles(fs, base, events);
    if (side == Side::First)
        FillFirst(list, files, base.size(), fs, events);
    else
        MergeSecond(list, files, base.size(), fs, events);
    SortRows(list);
}

}  // namespace sondrak
