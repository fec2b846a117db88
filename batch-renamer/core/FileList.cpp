#include "batch-renamer/core/FileList.h"

#include "toolbox/core/TextCase.h"

#include <algorithm>
#include <unordered_set>

namespace pilko {

size_t FileList::MarkedCount() const {
    return static_cast<size_t>(
        std::count_if(entries_.begin(), entries_.end(), [](const FileEntry& e) { return e.marked; }));
}

size_t FileList::Drop(const std::vector<std::wstring>& paths, FileSystem& fs, Progress* progress) {
    if (progress) progress->Start(static_cast<int>(paths.size()));
    std::unordered_set<std::wstring> known;
    for (const FileEntry& e : entries_) known.insert(e.path);
    std::vector<FileEntry> added;
    int f = 0;
    for (const std::wstring& path : paths) {
        if (progress) progress->Set(++f);
        if (path.find(L'?') != std::wstring::npos || known.count(path)) continue;
        const auto facts = fs.Inspect(path);
        if (!facts || facts->folder) continue;
        known.insert(path);
        added.push_back(MakeEntry(path, *facts));
    }
    // Each new entry went in at the top, so the last dropped is first.
    std::reverse(added.begin(), added.end());
    entries_.insert(entries_.begin(), std::make_move_iterator(added.begin()), std::make_move_iterator(added.end()));
    if (progress) progress->Set(0);
    sorted_ = true;
    Sort();
    return added.size();
}

void FileList::ColumnClick(int header) {
    if (header != lastHeader_) {
        lastHeader_ = header;
        sortColumn_ = header == 4 ? kColSizeKey : header == 6 ? kColDateKey : header - 1;
        sorted_ = true;
        Sort();
    } else {
        ascending_ = !ascending_;
        if (sorted_) Sort();
    }
}

void FileList::Sort() {
    if (sortColumn_ == kColSizeKey) {
        // By the size as a number: the text key would put 4 GiB and more in the wrong place.
        std::stable_sort(entries_.begin(), entries_.end(), [this](const FileEntry& a, const FileEntry& b) {
            return ascending_ ? a.size < b.size : b.size < a.size;
        });
        return;
    }
    // The list control sorts by text without regard to case.
    std::vector<std::pair<std::wstring, size_t>> keys;
    keys.reserve(entries_.size());
    for (size_t i = 0; i < entries_.size(); ++i) {
        const std::wstring& text = entries_[i].Text(sortColumn_);
        keys.emplace_back(order_ ? text : toolbox::FoldCase(text), i);
    }
    const auto less = [this](const std::wstring& a, const std::wstring& b) {
        return order_ ? order_(a, b) < 0 : a < b;
    };
    std::stable_sort(keys.begin(), keys.end(), [this, &less](const auto& a, const auto& b) {
        return ascending_ ? less(a.first, b.first) : less(b.first, a.first);
    });
    std::vector<FileEntry> sorted;
    sorted.reserve(entries_.size());
    for (auto& k : keys) sorted.push_back(std::move(entries_[k.second]));
    entries_ = std::move(sorted);
}

bool FileList::Move(bool up) {
    sorted_ = false;
    if (entries_.empty()) return true;
    if (up ? entries_.front().marked : entries_.back().marked) return false;
    auto moveOver = [this](size_t from, size_t to) {
        std::swap(entries_[from], entries_[to]);
        entries_[to].newName = kUnknownName;
    };
    if (up) {
        for (size_t i = 1; i < entries_.size(); ++i)
            if (entries_[i].marked) moveOver(i, i - 1);
    } else {
        for (size_t i = entries_.size() - 1; i-- > 0;)
            if (entries_[i].marked) moveOver(i, i + 1);
    }
    return true;
}

void FileList::Select(int mode) {
    for (FileEntry& e : entries_) e.marked = mode == kMarkAll ? true : mode == kMarkNone ? false : !e.marked;
}

}  // namespace pilko
