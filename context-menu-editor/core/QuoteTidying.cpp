#include "context-menu-editor/core/QuoteTidying.h"

#include <algorithm>

namespace ruvon {
namespace {

bool AllBlanks(const std::wstring& s, size_t from, size_t to) {
    for (size_t i = from; i < to; ++i)
        if (s[i] != L' ') return false;
    return true;
}

}  // namespace

std::wstring TidyQuotes(const std::wstring& command) {
    std::wstring s = command;
    bool open = false;    // a quoted segment has begun and not yet ended
    size_t openedAt = 0;  // its opening quote
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] == L'"') {
            open = !open;
            openedAt = i;
            continue;
        }
        if (s.compare(i, 2, kPlaceholder) != 0) continue;
        if (!open) {
            s.insert(i, 1, L'"');
            // A quote already behind the placeholder closes it when it is a stray one (an odd
            // number of quotes from it on); a quote that opens a segment of its own gets one
            // before it, or the command would end unbalanced.
            const bool strayBehind =
                i + 3 < s.size() && s[i + 3] == L'"' && std::count(s.begin() + i + 3, s.end(), L'"') % 2 == 1;
            if (!strayBehind) s.insert(i + 3, 1, L'"');
            i += 3;  // on the closing quote
            continue;
        }
        // Inside quotes: only blanks between the opening quote and "%1" are dropped, and then
        // the blanks up to the closing quote as well.
        if (!AllBlanks(s, openedAt + 1, i)) {
            ++i;
            continue;
        }
        s.erase(openedAt + 1, i - openedAt - 1);
        i = openedAt + 1;
        const size_t closing = s.find(L'"', i + 2);
        if (closing == std::wstring::npos) {
            // A quote left open is closed right after the placeholder.
            s.insert(i + 2, 1, L'"');
            open = false;
            i += 2;  // on the closing quote
            continue;
        }
        if (AllBlanks(s, i + 2, closing)) s.erase(i + 2, closing - i - 2);
        ++i;
    }
    return s;
}

std::wstring InfQuoted(const std::wstring& text) {
    std::wstring out;
    out.reserve(text.size() + 8);
    for (wchar_t c : text) {
        out += c;
        if (c == L'"') out += L'"';
    }
    return out;
}

}  // namespace ruvon
