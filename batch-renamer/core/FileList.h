#pragma once
// The renamer's file list: entries in display order, their marks, sorting and moving.
#include "batch-renamer/core/FileEntry.h"
#include "toolbox/core/FileSystem.h"

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace pilko {

enum SelectMode : int { kMarkNone = 0, kMarkAll = 1, kMarkInvert = 2 };

class FileList {
public:
    std::vector<FileEntry>& Entries() { return entries_; }
    const std::vector<FileEntry>& Entries() const { return entries_; }
    size_t Count() const { return entries_.size(); }
    bool Empty() const { return entries_.empty(); }
    size_t MarkedCount() const;

    // Adds the dropped files at the top, skipping paths with "?", folders, paths already in the
    // list and files that vanished or cannot be read; then sorts the whole list. Returns the number added.
    size_t Drop(const std::vector<std::wstring>& paths, FileSystem& fs, Progress* progress = nullptr);

    // A click on the 1-based column header `header`: a new column sorts by it (size and date by
    // their keys), the same column again flips the order.
    void ColumnClick(int header);

    // Moves every marked entry one place; false (and nothing moved) when the first entry is
    // marked for up or the last for down.
    bool Move(bool up);

    void Select(int mode);
    void Clear() { entries_.clear(); }

    // How the list control orders two key texts (negative, zero, positive); without it the
    // texts are compared by character code after folding case.
    using TextOrder = std::function<int(const std::wstring&, const std::wstring&)>;
    void SetTextOrder(TextOrder order) { order_ = std::move(order); }

    int SortKeyColumn() const { return sortColumn_; }
    bool Ascending() const { return ascending_; }
    bool SortingOn() const { return sorted_; }

private:
    void Sort();

    std::vector<FileEntry> entries_;
    int lastHeader_ = 0;
    int sortColumn_ = kColOldName;
    bool ascending_ = true;
    bool sorted_ = false;
    TextOrder order_;
};

}  // namespace pilko
