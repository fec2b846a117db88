#pragma once
#include <string>

namespace toolbox {

// The path with one trailing backslash; a path that already ends in "\" comes back unchanged.
std::wstring AddBackslash(const std::wstring& path);

}  // namespace toolbox
