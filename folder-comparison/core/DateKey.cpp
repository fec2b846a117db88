#include "DateKey.h"

#include <cwchar>

namespace sondrak {

std::wstring DateKey(const FileTime& t) {
    wchar_t buffer[64];
    std::swprintf(buffer, std::size(buffer), L"%04d%02d%02d%02d:%02d:%02d|%02d.%02d.%04d %02d:%02d:%02d",
                  t.year, t.month, t.day, t.hour, t.minute, t.second,
                  t.day, t.month, t.year, t.hour, t.minute, t.second);
    return buffer;
}

std::wstring SortablePart(const std::wstring& key) {
    return key.substr(0, kDateKeySortLength);
}

}  // namespace sondrak
