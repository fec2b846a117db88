#pragma once
// The comparison of every row, by contents ("Binärvergleich") or by modification time
// ("Datenabgleich"), and the clipboard export.
#include "folder-comparison/core/ComparisonList.h"
#include "folder-comparison/core/RunEvents.h"
#include "toolbox/core/FileSystem.h"

#include <string>

namespace sondrak {

using toolbox::FileSystem;

enum class CompareMode { Binary, Date };

struct CompareCounts {
    long orphans = 0;
    long differentLength = 0;       // binary: "<" and ">"
    long sameSizeNotIdentical = 0;  // binary: "<>"
    long identical = 0;             // binary: "="
    long differentAge = 0;          // date: "<--" and "-->"
    long sameAge = 0;               // date: "="
};

struct CompareResult {
    CompareMode mode;
    std::size_t rows = 0;
    CompareCounts counts;
};

// Writes a symbol into every row, in the list's order. Sizes, contents and times are read from
// the files as they are now and kept in the rows (Row::leftSeen, rightSeen), one-sided rows
// included; a row whose files cannot be read gets no symbol and no count.
CompareResult Compare(ComparisonList& list, CompareMode mode, FileSystem& fs, RunEvents& events);

// One line per row: left, TAB, symbol, TAB, right, CR LF.
std::wstring ClipboardText(const ComparisonList& list);

}  // namespace sondrak
