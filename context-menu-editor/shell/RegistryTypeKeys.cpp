#include "context-menu-editor/shell/RegistryTypeKeys.h"

namespace ruvon {
namespace {

constexpr DWORD kNameBuffer = 256;  // characters, the terminating zero included
constexpr DWORD kValueBuffer = 256;

}  // namespace

RegistryTypeKeys::RegistryTypeKeys()
    : openResult_(RegOpenKeyExW(HKEY_CLASSES_ROOT, L"", 0, KEY_QUERY_VALUE | KEY_ENUMERATE_SUB_KEYS, &root_)) {}

RegistryTypeKeys::~RegistryTypeKeys() {
    if (root_) RegCloseKey(root_);
}

long RegistryTypeKeys::KeyName(unsigned index, std::wstring& name) {
    if (openResult_ != ERROR_SUCCESS) return openResult_;
    wchar_t buffer[kNameBuffer] = {};
    DWORD length = kNameBuffer;
    const LONG result = RegEnumKeyExW(root_, index, buffer, &length, nullptr, nullptr, nullptr, nullptr);
    if (result == ERROR_SUCCESS) name.assign(buffer, length);
    return result;
}

std::wstring RegistryTypeKeys::DefaultValue(const std::wstring& keyName) {
    wchar_t buffer[kValueBuffer] = {};
    DWORD bytes = sizeof buffer - sizeof(wchar_t);  // room for a zero the registry may not store
    DWORD type = REG_SZ;
    HKEY key = nullptr;
    if (RegOpenKeyExW(root_, keyName.c_str(), 0, KEY_QUERY_VALUE, &key) != ERROR_SUCCESS) return {};
    const LONG result = RegQueryValueExW(key, nullptr, nullptr, &type, reinterpret_cast<BYTE*>(buffer), &bytes);
    RegCloseKey(key);
    if (result != ERROR_SUCCESS || (type != REG_SZ && type != REG_EXPAND_SZ)) return {};
    // The text up to its first zero, as a value may carry its own.
    return std::wstring(buffer, wcsnlen(buffer, bytes / sizeof(wchar_t)));
}

}  // namespace ruvon
