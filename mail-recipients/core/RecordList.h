#pragma once
// The records of one of the main window's lists, in the order the list shows them: sorted by
// their item text (the name, the blanks and the hidden fields, ListItems.h) in the order of the
// platform's sorted lists, which the shell gives. The list on screen only shows the names.
#include "mail-recipients/core/ListItems.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace brevix {

// The order of two item texts: negative, zero or positive.
using ItemOrder = int (*)(const std::wstring&, const std::wstring&);

inline std::wstring ItemText(const Recipient& r) { return RecipientItem(r); }
inline std::wstring ItemText(const Client& c) { return ClientItem(c); }

template <class Record>
class RecordList {
public:
    explicit RecordList(ItemOrder order) : order_(order) {}

    // The records of the file, values as they stand there; records of equal text keep the
    // file's order.
    void Fill(std::vector<Record> records) {
        entries_.clear();
        entries_.reserve(records.size());
        for (auto& r : records) entries_.push_back({ItemText(r), std::move(r)});
        std::stable_sort(entries_.begin(), entries_.end(),
                         [this](const Entry& a, const Entry& b) { return order_(a.item, b.item) < 0; });
    }

    int Count() const { return static_cast<int>(entries_.size()); }
    bool Has(int index) const { return index >= 0 && index < Count(); }
    // The record as the program uses it: its values trimmed (GetListField).
    Record At(int index) const { return Trimmed(entries_[static_cast<size_t>(index)].record); }
    // What the list shows of it: the name as it stands.
    const std::wstring& Shown(int index) const { return entries_[static_cast<size_t>(index)].record.name; }
    std::vector<std::wstring> AllShown() const {
        std::vector<std::wstring> names;
        names.reserve(entries_.size());
        for (const auto& e : entries_) names.push_back(e.record.name);
        return names;
    }
    // Every record as At gives it, in list order: what the file gets.
    std::vector<Record> All() const {
        std::vector<Record> records;
        records.reserve(entries_.size());
        for (const auto& e : entries_) records.push_back(Trimmed(e.record));
        return records;
    }

    // Puts the record at its sorted place, behind those of equal text; the index it got.
    int Add(Record record) {
        Entry entry{ItemText(record), std::move(record)};
        const auto at = std::upper_bound(entries_.begin(), entries_.end(), entry,
                                         [this](const Entry& a, const Entry& b) { return order_(a.item, b.item) < 0; });
        const int index = static_cast<int>(at - entries_.begin());
        entries_.insert(at, std::move(entry));
        changed_ = true;
        return index;
    }
    // Takes out the selected records (by index), from the last down; the indices it took out, in
    // that order.
    std::vector<int> RemoveSelectedItems(const std::vector<bool>& selected) {
        std::vector<int> order = RemovalOrder(selected);
        std::erase_if(order, [this](int i) { return !Has(i); });
        for (int i : order) entries_.erase(entries_.begin() + i);
        changed_ = true;
        return order;
    }
    void Remove(int index) {
        std::vector<bool> one(entries_.size());
        if (Has(index)) one[static_cast<size_t>(index)] = true;
        RemoveSelectedItems(one);
    }

    // The changed flag (AdrDirty, McDirty): set by every add and removal, never reset.
    bool Changed() const { return changed_; }

private:
    struct Entry {
        std::wstring item;
        Record record;
    };

    ItemOrder order_;
    std::vector<Entry> entries_;
    bool changed_ = false;
};

}  // namespace brevix
