#include "platform/system/Settings.h"

#include <windows.h>

#include <vector>

namespace platform {
namespace {

std::wstring SectionKey(const std::wstring& section) {
    return std::wstring(L"Software\\") + kSettingsAppName + L"\\" + section;
}

}  // namespace

std::wstring GetSetting(const std::wstring& section, const std::wstring& key, const std::wstring& defaultValue) {
    HKEY h;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, SectionKey(section).c_str(), 0, KEY_QUERY_VALUE, &h) != ERROR_SUCCESS)
        return defaultValue;
    DWORD type = 0, size = 0;
    std::wstring value = defaultValue;
    if (RegQueryValueExW(h, key.c_str(), nullptr, &type, nullptr, &size) == ERROR_SUCCESS && type == REG_SZ) {
        std::vector<wchar_t> buffer(size / sizeof(wchar_t) + 1, L'\0');
        if (RegQueryValueExW(h, key.c_str(), nullptr, &type, reinterpret_cast<BYTE*>(buffer.data()), &size) ==
            ERROR_SUCCESS)
            value = buffer.data();
    }
    RegCloseKey(h);
    return value;
}

bool SaveSetting(const std::wstring& section, const std::wstring& key, const std::wstring& value) {
    HKEY h;
    if (RegCreateKeyExW(HKEY_CURRENT_USER, SectionKey(section).c_str(), 0, nullptr, 0, KEY_SET_VALUE, nullptr, &h,
                        nullptr) != ERROR_SUCCESS)
        return false;
    const LONG result = RegSetValueExW(h, key.c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                                       static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t)));
    RegCloseKey(h);
    return result == ERROR_SUCCESS;
}

void DeleteSetting(const std::wstring& section, const std::wstring& key) {
    if (key.empty()) {
        RegDeleteTreeW(HKEY_CURRENT_USER, SectionKey(section).c_str());
        RegDeleteKeyW(HKEY_CURRENT_USER, SectionKey(section).c_str());
        return;
    }
    HKEY h;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, SectionKey(section).c_str(), 0, KEY_SET_VALUE, &h) != ERROR_SUCCESS) return;
    RegDeleteValueW(h, key.c_str());
    RegCloseKey(h);
}

}  // namespace platform
