#include "toolbox/core/Blanks.h"

namespace toolbox {

std::wstring TrimBlanks(std::wstring_view text, std::wstring_view blanks) {
    const size_t first = text.find_first_not_of(blanks);
    if (first == std::wstring_view::npos) return {};
    return std::wstring(text.substr(first, text.find_last_not_of(blanks) - first + 1));
}

}  // namespace toolbox
