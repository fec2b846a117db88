#include "folder-comparison/core/ComparisonList.h"

#include <algorithm>

namespace sondrak {

const std::wstring& ColumnText(const Row& row, int column) {
    static const std::wstring empty;
    switch (column) {
    case 1: return row.left;
    case 2: return row.symbol;
    case 3: return row.right;
    case 5: return row.leftKey;
    case 6: return row.rightKey;
    default: return empty;
    }
}

void SortRows(ComparisonList& list) {
    const int column = list.sort.column + 1;
    const bool ascending = list.sort.ascending;
    const TextOrder order = list.sort.order;
    std::stable_sort(list.rows.begin(), list.rows.end(), [&](const Row& a, const Row& b) {
        const int c = order(ColumnText(a, column), ColumnText(b, column));
        return ascending ? c < 0 : c > 0;
    });
}

void ColumnClick(ComparisonList& list, int column) {
    if (column == list.sort.lastClicked) {
        list.sort.ascending = !list.sort.ascending;
    } else {
        list.sort.lastClicked = column;
        list.sort.column = column - 1;
    }
    SortRows(list);
}

}  // namespace sondrak
