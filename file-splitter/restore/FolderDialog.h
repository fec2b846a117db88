#pragma once
#include <optional>
#include <string>

namespace trenzo {

// A small dialog with the prompt, a text box holding the text (a folder, a file name) and OK and
// Cancel; the text typed, or nothing when cancelled.
std::optional<std::wstring> AskText(const wchar_t* title, const std::wstring& prompt, const std::wstring& text);

}  // namespace trenzo
