#include "folder-comparison/core/CaseFold.h"

#include "toolbox/core/TextCase.h"

#include <algorithm>

namespace sondrak {

namespace {

bool In(wchar_t c, unsigned first, unsigned last) {
    const auto u = static_cast<unsigned>(c);
    return u >= first && u <= last;
}

}  // namespace

wchar_t FoldCase(wchar_t c) {
    // Names compare as Windows compares them: the Latin letters as everywhere in the suite,
    // Greek and Cyrillic capitals too.
    if (In(c, 0x391, 0x3A9) && c != 0x3A2) return static_cast<wchar_t>(c + 32);
    if (In(c, 0x400, 0x40F)) return static_cast<wchar_t>(c + 80);
    if (In(c, 0x410, 0x42F)) return static_cast<wchar_t>(c + 32);
    return toolbox::LowerChar(c);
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
