#pragma once
// The per-user settings store of the windowing runtime: one key per program section under
// HKEY_CURRENT_USER\Software\Brisko Falmer's Pandrel, values as text.
#include <string>

namespace platform {

inline constexpr wchar_t kSettingsAppName[] = L"Brisko Falmer's Pandrel";

// The stored text, or the default when the section or key is missing or cannot be read.
std::wstring GetSetting(const std::wstring& section, const std::wstring& key, const std::wstring& defaultValue = {});
// Stores the text, creating the section; false when the store refuses.
bool SaveSetting(const std::wstring& section, const std::wstring& key, const std::wstring& value);
// Removes one key, or the whole section when key is empty.
void DeleteSetting(const std::wstring& section, const std::wstring& key = {});

}  // namespace platform
