#include "new-folder/core/Rules.h"

namespace name {

int CountWords(std::wstring_view text) {
    int words = 0;
    bool inWord = false;
    for (wchar_t c : text) {
        const bool blank = c == L' ' || c == L'\t';
        if (!blank && !inWord) ++words;
        inWord = !blank;
    }
    return words;
}

}  // namespace name
