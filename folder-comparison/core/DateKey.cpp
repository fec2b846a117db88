#include "folder-comparison/core/DateKey.h"

#include "toolbox/core/DateText.h"

namespace sondrak {

std::wstring DateKey(const FileTime& t) {
    const std::wstring clock = toolbox::ClockTime(t.hour, t.minute, t.second);
    return toolbox::SortableDay(t.year, t.month, t.day) + clock + L"|" + toolbox::GermanDay(t.year, t.month, t.day) +
           L" " + clock;
}

std::wstring SortablePart(const std::wstring& key) { return key.substr(0, key.find(L'|')); }

int CompareDateKeys(const std::wstring& a, const std::wstring& b) {
    const std::wstring sa = SortablePart(a), sb = SortablePart(b);
    if (sa.size() != sb.size()) return sa.size() < sb.size() ? -1 : 1;
    return sa.compare(sb);
}

}  // namespace sondrak
