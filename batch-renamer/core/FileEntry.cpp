#include "batch-renamer/core/FileEntry.h"

#include "toolbox/core/DateText.h"

#include <cmath>
#include <cstdio>
#include <cwchar>

namespace pilko {
namespace {

// The old runtime's "hh:mm:ss" of a time of day; exactly midnight gave an empty text.
std::wstring TimeText(const FileStamp& t) {
    if (t.hour == 0 && t.minute == 0 && t.second == 0) return {};
    return toolbox::ClockTime(t.hour, t.minute, t.second);
}

std::wstring SizeKey(uint64_t size) {
    wchar_t buf[24];
    std::swprintf(buf, 24, L"%08llX", static_cast<unsigned long long>(size));
    return buf;
}

}  // namespace

const std::wstring& FileEntry::Text(int column) const {
    static const std::wstring empty;
    switch (column) {
    case kColOldName: return oldName;
    case kColNewName: return newName;
    case kColFolder: return folder;
    case kColSize: return sizeText;
    case kColType: return type;
    case kColModified: return modified;
    case kColDateKey: return dateKey;
    case kColSizeKey: return sizeKey;
    case kColPath: return path;
    case kColNameOnly: return nameOnly;
    default: return empty;
    }
}

FileEntry MakeEntry(const std::wstring& path, const FileFacts& facts) {
    // 1-based positions: x the extension's dot, s the last separator.
    const size_t len = path.size();
    size_t x = len + 1, s = 0;
    for (size_t i = len; i >= 1; --i) {
        const wchar_t c = path[i - 1];
        if (c == L'\\' || c == L':') {
            s = i;
            break;
        }
        if (c == L'.' && x == len + 1) x = i;
    }
    FileEntry e;
    e.path = path;
    e.oldName = path.substr(s);
    e.type = x <= len ? path.substr(x) : std::wstring();
    e.nameOnly = path.substr(s, x - s - 1);
    e.folder = path.substr(0, s);
    e.size = facts.size;
    e.sizeText = KMGTStr(static_cast<double>(facts.size));
    e.sizeKey = SizeKey(facts.size);
    const FileStamp& t = facts.modified;
    const std::wstring time = TimeText(t);
    e.modified = toolbox::GermanDay(t.year, t.month, t.day) + L" " + time;
    e.dateKey = toolbox::SortableDay(t.year, t.month, t.day) + time;
    return e;
}

std::wstring KMGTStr(double v) {
    struct Unit {
        double limit;
        int exponent;
        const wchar_t* name;
        bool strict;
    };
    static const Unit units[] = {
        {std::ldexp(1.0, 40), 40, L"TB", false},
        {std::ldexp(1.0, 30), 30, L"GB", false},
        {std::ldexp(1.0, 20), 20, L"MB", false},
        {1024.0, 10, L"KB", true},
    };
    int exponent = 0;
    const wchar_t* unit = L"Byte";
    for (const Unit& u : units) {
        if (u.strict ? v > u.limit : v >= u.limit) {
            exponent = u.exponent;
            unit = u.name;
            break;
        }
    }
    // "#.###": up to three decimals, no needless digits, decimal comma, no leading "0"; a half
    // rounds away from zero, as the format function did (1088 bytes are 1,063 KB).
    wchar_t buf[64];
    std::swprintf(buf, 64, L"%.3f", std::round(v / std::ldexp(1.0, exponent) * 1000.0) / 1000.0);
    std::wstring number = buf;
    while (!number.empty() && number.back() == L'0') number.pop_back();
    if (!number.empty() && number.back() == L'.') number.pop_back();
    if (number == L"0")
        number.clear();
    else if (number.rfind(L"0.", 0) == 0)
        number.erase(0, 1);
    for (auto& c : number)
        if (c == L'.') c = L',';
    return number + L" " + unit;
}

}  // namespace pilko
