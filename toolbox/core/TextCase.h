#pragma once
#include <string>
#include <string_view>

namespace toolbox {

// Case mapping as the German Windows of the time did it: ASCII, Latin-1 and Latin Extended-A
// (so also the Windows-1252 letters š, œ, ž and ÿ).
// "ß" has no single upper-case letter and stays as it is.
wchar_t UpperChar(wchar_t c);
wchar_t LowerChar(wchar_t c);
std::wstring ToUpper(std::wstring_view s);
std::wstring ToLower(std::wstring_view s);
// The key two texts share when they differ only in case (file names compare this way).
std::wstring FoldCase(std::wstring_view s);

}  // namespace toolbox
