#pragma once
#include <optional>
#include <string>

namespace trenzo {

// A small dialog with the prompt, a text box holding the folder and OK and Cancel; the folder
// typed, or nothing when cancelled.
std::optional<std::wstring> AskFolder(const wchar_t* title, const std::wstring& prompt, const std::wstring& folder);

}  // namespace trenzo
