#pragma once
#include <string>

namespace sondrak {

// Letter case folded as the Windows file system ignores it for the names we meet (the Latin
// letters of European languages, Greek and Cyrillic).
wchar_t FoldCase(wchar_t c);
std::wstring FoldCase(const std::wstring& text);

// Three-way comparison without regard to letter case.
int CompareNoCase(const std::wstring& a, const std::wstring& b);

}  // namespace sondrak
