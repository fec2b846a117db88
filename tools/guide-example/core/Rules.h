#pragma once
// The program's one rule.
#include <string_view>

namespace name {

// The words of a text: runs of characters between blanks.
int CountWords(std::wstring_view text);

}  // namespace name
