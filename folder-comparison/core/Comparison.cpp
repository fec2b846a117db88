#include "folder-comparison/core/Comparison.h"

#include "folder-comparison/core/ContentCompare.h"
#include "folder-comparison/core/DateKey.h"
#include "folder-comparison/core/FolderFacts.h"
#include "folder-comparison/core/Symbols.h"

namespace sondrak {
namespace {

constexpr std::size_t kHandOnEvery = 32;

const wchar_t* CompareBinary(ComparisonList& list, const Row& row, FileSystem& fs, FolderFacts& facts,
                             CompareCounts& counts) {
    const std::wstring a = list.leftFolder + row.left;
    const std::wstring b = list.rightFolder + row.right;
    const std::optional<std::uint64_t> sizeA = facts.FileSize(a);
    const std::optional<std::uint64_t> sizeB = facts.FileSize(b);
    if (!sizeA || !sizeB) return L"";
    if (*sizeA != *sizeB) {
        ++counts.differentLength;
        return *sizeA < *sizeB ? symbol::Shorter : symbol::Longer;
    }
    const std::optional<bool> same = SameContents(fs, a, b, *sizeA);
    if (!same) return L"";
    if (*same) {
        ++counts.identical;
        return symbol::Equal;
    }
    ++counts.sameSizeNotIdentical;
    return symbol::Different;
}

const wchar_t* CompareDates(ComparisonList& list, Row& row, FolderFacts& facts, CompareCounts& counts) {
    const std::optional<FileTime> timeA = facts.ModifiedTime(list.leftFolder + row.left);
    const std::optional<FileTime> timeB = facts.ModifiedTime(list.rightFolder + row.right);
    if (!timeA || !timeB) return L"";
    // The keys follow the files as they are now, not as they were at the drop.
    row.leftKey = DateKey(*timeA);
    row.rightKey = DateKey(*timeB);
    const int c = CompareDateKeys(row.leftKey, row.rightKey);
    if (c == 0) {
        ++counts.sameAge;
        return symbol::Equal;
    }
    ++counts.differentAge;
    return c < 0 ? symbol::CopyLeft : symbol::CopyRight;
}

const wchar_t* CompareRow(ComparisonList& list, Row& row, CompareMode mode, FileSystem& fs, FolderFacts& facts,
                          CompareCounts& counts) {
    const bool binary = mode == CompareMode::Binary;
    if (row.left.empty() || row.right.empty()) {
        ++counts.orphans;
        if (binary) return symbol::Orphan;
        return row.left.empty() ? symbol::OnlyRight : symbol::OnlyLeft;
    }
    return binary ? CompareBinary(list, row, fs, facts, counts) : CompareDates(list, row, facts, counts);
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
