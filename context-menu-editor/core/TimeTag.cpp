#include "context-menu-editor/core/TimeTag.h"

namespace ruvon {

std::wstring MakeTimeTag(const LocalTime& now) {
    static const wchar_t kHex[] = L"0123456789ABCDEF";
    const int fields[] = {now.day, now.month, now.year % 100, now.hour, now.minute, now.second};
    std::wstring tag = L"[";
    for (int v : fields) {
        const int pair = 255 - v;  // 156..255 for 0..99: always two digits
        tag += kHex[pair / 16];
        tag += kHex[pair % 16];
    }
    return tag + L"]";
}

}  // namespace ruvon
