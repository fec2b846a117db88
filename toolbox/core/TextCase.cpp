#include "toolbox/core/TextCase.h"

namespace toolbox {
namespace {

// Latin Extended-A pairs upper/lower as even/odd, except in the runs that pair odd/even.
bool OddIsUpper(wchar_t c) { return (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E); }

}  // namespace

wchar_t UpperChar(wchar_t c) {
    if (c >= L'a' && c <= L'z') return static_cast<wchar_t>(c - 32);
    if ((c >= 0xE0 && c <= 0xFE && c != 0xF7)) return static_cast<wchar_t>(c - 32);
    if (c == 0xFF) return 0x178;
    if (c >= 0x100 && c <= 0x17F && c != 0x138 && c != 0x149 && c != 0x17F) {
        const bool lower = OddIsUpper(c) ? (c % 2 == 0) : (c % 2 == 1);
        if (lower && c != 0x131) return static_cast<wchar_t>(c - 1);
    }
    return c;
}

wchar_t LowerChar(wchar_t c) {
    if (c >= L'A' && c <= L'Z') return static_cast<wchar_t>(c + 32);
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return static_cast<wchar_t>(c + 32);
    if (c == 0x178) return 0xFF;
    if (c >= 0x100 && c <= 0x17F && c != 0x138 && c != 0x149 && c != 0x17F) {
        const bool upper = OddIsUpper(c) ? (c % 2 == 1) : (c % 2 == 0);
        if (upper && c != 0x130 && c != 0x178) return static_cast<wchar_t>(c + 1);
    }
    return c;
}

std::wstring ToUpper(std::wstring_view s) {
    std::wstring r(s);
    for (auto& c : r) c = UpperChar(c);
    return r;
}

std::wstring ToLower(std::wstring_view s) {
    std::wstring r(s);
    for (auto& c : r) c = LowerChar(c);
    return r;
}

std::wstring FoldCase(std::wstring_view s) { return ToUpper(s); }

}  // namespace toolbox
