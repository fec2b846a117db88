#pragma once
// The two trees side by side: one row per relative path, as the list on screen shows it.
#include "folder-comparison/core/CaseFold.h"
#include "folder-comparison/core/FileStamp.h"

#include <optional>
#include <string>
#include <vector>

namespace sondrak {

// Built with the columns it has; the rest stay empty.
struct Row {
    std::wstring left{};      // column 1: relative path under the first folder
    std::wstring symbol{};    // column 2: relation symbol or action
    std::wstring right{};     // column 3: relative path under the second folder
    std::wstring leftKey{};   // column 5: date key of the first folder's file
    std::wstring rightKey{};  // column 6: date key of the second folder's file
    // The files as the drop, then each comparison, read them; nothing where no file was read.
    std::optional<FileStamp> leftSeen{}, rightSeen{};
};

inline constexpr int kColumnCount = 6;

// Text of a column, 1-based as on screen; column 4 is always empty.
const std::wstring& ColumnText(const Row& row, int column);

// Order of two texts of a column without regard to case: negative, zero or positive.
using TextOrder = int (*)(const std::wstring&, const std::wstring&);

struct SortState {
    int column = 0;  // 0-based sort column
    bool ascending = true;
    int lastClicked = 0;              // 1-based number of the column clicked last
    TextOrder order = CompareNoCase;  // the window puts in the system's own order for names
};

struct ComparisonList {
    std::wstring leftFolder;  // with one trailing backslash; empty until a first drop
    std::wstring rightFolder;
    std::vector<Row> rows;
    SortState sort;
};

// Sorts the rows by the text of the sort column in the sort state's order; rows of equal text
// keep their order.
void SortRows(ComparisonList& list);

// A click on a column header (1-based): the same column again flips the order, another one
// becomes the sort column in the order that is set. Sorts.
void ColumnClick(ComparisonList& list, int column);

}  // namespace sondrak
