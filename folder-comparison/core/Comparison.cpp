#include "folder-comparison/core/Comparison.h"

#include "folder-comparison/core/ContentCompare.h"
#include "folder-comparison/core/DateKey.h"
#include "folder-comparison/core/FolderFacts.h"
#include "folder-comparison/core/Symbols.h"

namespace sondrak {
namespace {

constexpr std::size_t kHandOnEvery = 32;

const wchar_t* CompareBinary(const ComparisonList& list, const Row& row, FileSystem& fs, CompareCounts& counts) {
    const std::uint64_t sizeA = row.leftSeen->size, sizeB = row.rightSeen->size;
    if (sizeA != sizeB) {
        ++counts.differentLength;
        return sizeA < sizeB ? symbol::Shorter : symbol::Longer;
    }
    const std::optional<bool> same = SameContents(fs, list.leftFolder + row.left, list.rightFolder + row.right, sizeA);
    if (!same) return L"";
    if (*same) {
        ++counts.identical;
        return symbol::Equal;
    }
    ++counts.sameSizeNotIdentical;
    return symbol::Different;
}

const wchar_t* CompareDates(Row& row, CompareCounts& counts) {
    // The keys follow the files as they are now, not as they were at the drop.
    row.leftKey = DateKey(row.leftSeen->modified);
    row.rightKey = DateKey(row.rightSeen->modified);
    const int c = CompareDateKeys(row.leftKey, row.rightKey);
    if (c == 0) {
        ++counts.sameAge;
        return symbol::Equal;
    }
    ++counts.differentAge;
    return c < 0 ? symbol::CopyLeft : symbol::CopyRight;
}

const wchar_t* CompareRow(const ComparisonList& list, Row& row, CompareMode mode, FileSystem& fs, FolderFacts& facts,
                          CompareCounts& counts) {
    // What the comparison reads is what the synchronisation may act on.
    row.leftSeen = row.left.empty() ? std::nullopt : facts.Stamp(list.leftFolder + row.left);
    row.rightSeen = row.right.empty() ? std::nullopt : facts.Stamp(list.rightFolder + row.right);
    const bool binary = mode == CompareMode::Binary;
    if (row.left.empty() || row.right.empty()) {
        ++counts.orphans;
        if (binary) return symbol::Orphan;
        return row.left.empty() ? symbol::OnlyRight : symbol::OnlyLeft;
    }
    if (!row.leftSeen || !row.rightSeen) return L"";
    return binary ? CompareBinary(list, row, fs, counts) : CompareDates(row, counts);
}

}  // namespace

CompareResult Compare(ComparisonList& list, CompareMode mode, FileSystem& fs, RunEvents& events) {
    CompareResult result{mode, list.rows.size(), {}};
    const std::size_t n = result.rows;
    FolderFacts facts(fs);
    for (std::size_t i = 1; i <= n && i <= list.rows.size(); ++i) {
        Row& row = list.rows[i - 1];
        row.symbol = CompareRow(list, row, mode, fs, facts, result.counts);
        events.RowChanged(i - 1);
        events.SetProgress(static_cast<double>(i) * 100.0 / static_cast<double>(n));
        if (i % kHandOnEvery == 0 && !events.Faster()) events.HandEventsOn();
    }
    return result;
}

std::wstring ClipboardText(const ComparisonList& list) {
    std::wstring text;
    for (const Row& row : list.rows) text += row.left + L"\t" + row.symbol + L"\t" + row.right + L"\r\n";
    return text;
}

}  // namespace sondrak
