#pragma once
#include <string>

namespace toolbox {

// Removes blanks (character 32, nothing else) at both ends.
std::wstring TrimBlanks(const std::wstring& text);

}  // namespace toolbox
