#include "phone-book/core/PhoneBook.h"

#include <algorithm>
#include <numeric>

namespace wendal {

void SortLists(PhoneBook& book, TextOrder order) {
    const auto less = [order](const std::wstring& a, const std::wstring& b) { return order(a, b) < 0; };
    for (PhoneList& list : book.lists) {
        // Each item text once: thousands of entries compare many times.
        std::vector<std::wstring> texts;
        texts.reserve(list.size());
        for (const Entry& entry : list) texts.push_back(ItemText(entry));
        if (std::is_sorted(texts.begin(), texts.end(), less)) continue;  // as the program saved it
        std::vector<std::size_t> places(list.size());
        std::iota(places.begin(), places.end(), std::size_t{0});
        std::stable_sort(places.begin(), places.end(),
                         [&](std::size_t a, std::size_t b) { return less(texts[a], texts[b]); });
        PhoneList sorted;
        sorted.reserve(list.size());
        for (const std::size_t at : places) sorted.push_back(std::move(list[at]));
        list = std::move(sorted);
    }
}

std::size_t AddToList(PhoneList& list, Entry entry, TextOrder order) {
    const std::wstring text = ItemText(entry);
    const auto at = std::upper_bound(list.begin(), list.end(), text, [order](const std::wstring& t, const Entry& e) {
        return order(t, ItemText(e)) < 0;
    });
    const auto index = static_cast<std::size_t>(at - list.begin());
    list.insert(at, std::move(entry));
    return index;
}

}  // namespace wendal
