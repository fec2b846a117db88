#pragma once
#include <string>
#include <string_view>

namespace toolbox {

// Removes blanks at both ends: character 32 and nothing else, unless the caller names its
// own set (an INI file's lines also lose tabs).
std::wstring TrimBlanks(std::wstring_view text, std::wstring_view blanks = L" ");

}  // namespace toolbox
