#include "context-menu-editor/tests/ClassesRoot.h"

#include <windows.h>

namespace ruvon::testing {

ClassesRoot::~ClassesRoot() {
    for (const std::wstring& key : keys_) RegDeleteTreeW(HKEY_CLASSES_ROOT, key.c_str());
}

void ClassesRoot::Register(const std::wstring& key, const std::wstring& defaultValue) {
    HKEY h = nullptr;
    if (RegCreateKeyExW(HKEY_CLASSES_ROOT, key.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &h, nullptr) !=
        ERROR_SUCCESS)
        return;
    if (!defaultValue.empty())
        RegSetValueExW(h, nullptr, 0, REG_SZ, reinterpret_cast<const BYTE*>(defaultValue.c_str()),
                       static_cast<DWORD>((defaultValue.size() + 1) * sizeof(wchar_t)));
    RegCloseKey(h);
    keys_.push_back(key);
}

void ClassesRoot::Remove(const std::wstring& key) { RegDeleteTreeW(HKEY_CLASSES_ROOT, key.c_str()); }

bool ReadDefault(const std::wstring& path, std::wstring& value, const wchar_t* valueName) {
    HKEY root = HKEY_CLASSES_ROOT;
    std::wstring sub = path;
    if (sub.rfind(L"HKLM\\", 0) == 0) {
        root = HKEY_LOCAL_MACHINE;
        sub = sub.substr(5);
    }
    HKEY h = nullptr;
    if (RegOpenKeyExW(root, sub.c_str(), 0, KEY_QUERY_VALUE, &h) != ERROR_SUCCESS) return false;
    wchar_t buffer[2048] = {};
    DWORD bytes = sizeof buffer - sizeof(wchar_t);
    const LONG result = RegQueryValueExW(h, valueName, nullptr, nullptr, reinterpret_cast<BYTE*>(buffer), &bytes);
    RegCloseKey(h);
    if (result != ERROR_SUCCESS) return false;
    value = buffer;
    return true;
}

}  // namespace ruvon::testing
