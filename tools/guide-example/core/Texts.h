#pragma once
// The program's own texts.
#include <string>

namespace name {

inline constexpr wchar_t kTitle[] = L"Name";

// "1 Wort", "<count> W\u00F6rter"
std::wstring WordsText(int count);

}  // namespace name
