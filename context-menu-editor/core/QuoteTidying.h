#pragma once
#include <string>

namespace ruvon {

// The placeholder the shell replaces by the path of the right-clicked object.
inline constexpr const wchar_t* kPlaceholder = L"%1";

// Puts every "%1" of the command between double quotes, so a path with blanks reaches the
// program as one argument. Blanks between a quote and a "%1" are dropped ("  %1  " in quotes
// becomes "%1"); a "%1" inside a longer quoted segment ("%1.bak") stays as it is. A stray quote
// behind a bare "%1" closes it, and a quote left open before "%1" is closed after it: quotes that
// were balanced stay balanced.
std::wstring TidyQuotes(const std::wstring& command);

// A text inside a quoted INF string value: every double quote doubled.
std::wstring InfQuoted(const std::wstring& text);

}  // namespace ruvon
