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

void AddLine(std::wstring& text, long count, const wchar_t* what) {
    if (count != 0) text += std::to_wstring(count) + what + L"\r";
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

std::wstring SummaryText(const CompareResult& result) {
    const bool binary = result.mode == CompareMode::Binary;
    const CompareCounts& c = result.counts;
    const std::wstring rule(60, L'_');
    std::wstring text = binary ? L"Ergebnis des Bin\u00E4rvergleichs von " : L"Ergebnis des Versionsvergleichs von ";
    text += std::to_wstring(result.rows) + L" Dateien:\r" + rule + L"\r\r";
    const long same = binary ? c.identical : c.sameAge;
    if (static_cast<std::size_t>(same) == result.rows) {
        text += L"Beide Verzeichnisse sind vollkommen identisch!\r";
    } else if (binary) {
        AddLine(text, c.orphans, L" Dateien sind verwaist.");
        AddLine(text, c.differentLength, L" Dateien haben eine unterschiedliche L\u00E4nge.");
        AddLine(text, c.sameSizeNotIdentical, L" Dateien sind zwar gleich gro\u00DF, aber nicht identisch.");
        AddLine(text, c.identical, L" Dateien sind absolut identisch.");
    } else {
        AddLine(text, c.orphans, L" Dateien sind verwaist.");
        AddLine(text, c.differentAge, L" Dateien haben ein unterschiedliches Alter.");
        AddLine(text, c.sameAge, L" Dateien haben ein gleiches Alter.");
    }
    text += rule + L"\r\r";
    text += L"M\u00F6chten Sie die Vergleichsliste jetzt in die Zwischenablage kopieren?";
    return text;
}

std::wstring ClipboardText(const ComparisonList& list) {
    std::wstring text;
    for (const Row& row : list.rows) text += row.left + L"\t" + row.symbol + L"\t" + row.right + L"\r\n";
    return text;
}

}  // namespace sondrak
