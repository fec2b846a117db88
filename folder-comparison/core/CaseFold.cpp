#include "CaseFold.h"

#include <algorithm>

namespace sondrak {

namespace {

bool In(wchar_t c, unsigned first, unsigned last) {
    const auto u = static_cast<unsigned>(c);
    return u >= first && u <= last;
}

}  // namespace

wchar_t FoldCase(wchar_t c) {
    const auto plus = [c](int n) { return static_cast<wchar_t>(c + n); };
    if (In(c, L'A', L'Z')) return plus(32);
    if (c < 0xC0) return c;
    if (In(c, 0xC0, 0xDE) && c != 0xD7) return plus(32);
    // Latin Extended-A: capital and small letter side by side.
    if ((In(c, 0x100, 0x12F) || In(c, 0x132, 0x137) || In(c, 0x14A, 0x177)) && c % 2 == 0) return plus(1);
    if ((In(c, 0x139, 0x148) || In(c, 0x179, 0x17E)) && c % 2 == 1) return plus(1);
    if (c == 0x178) return 0xFF;
    if (In(c, 0x391, 0x3A9) && c != 0x3A2) return plus(32);  // Greek
    if (In(c, 0x400, 0x40F)) return plus(80);                 // Cyrillic
    if (In(c, 0x410, 0x42F)) return plus(32);
    return c;
}

std::wstring FoldCase(const std::wstring& text) {
    std::wstring folded = text;
    std::transform(folded.begin(), folded.end(), folded.begin(), [](wchar_t c) { return FoldCase(c); });
    return folded;
}

int CompareNoCase(const std::wstring& a, const std::wstring& b) {
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        const wchar_t x = FoldCase(a[i]), y = FoldCase(b[i]);
        if (x != y) return x < y ? -1 : 1;
    }
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

}  // namespace sondrak
