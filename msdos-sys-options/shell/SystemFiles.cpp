#include "SystemFiles.h"

#include "SafeFile.h"

namespace vortel {

namespace {

constexpr DWORD kHiddenOrSystem = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM;

DWORD AttributesOf(const std::wstring& path) { return GetFileAttributesW(path.c_str()); }

}  // namespace

bool FileExists(const std::wstring& path, bool hiddenAndSystemToo) {
    const DWORD a = AttributesOf(path);
    if (a == INVALID_FILE_ATTRIBUTES || (a & FILE_ATTRIBUTE_DIRECTORY)) return false;
    return hiddenAndSystemToo || !(a & kHiddenOrSystem);
}

std::optional<std::string> ReadFileBytes(const std::wstring& path) {
    return toolbox::ReadWholeFile(path);
}

bool SetAttributes(const std::wstring& path, DWORD attributes) {
    return SetFileAttributesW(path.c_str(), attributes ? attributes : FILE_ATTRIBUTE_NORMAL) != 0;
}

bool WriteSystemFile(const std::wstring& path, const std::string& bytes, DWORD attributesAfter) {
    const DWORD before = AttributesOf(path);
    const bool exists = before != INVALID_FILE_ATTRIBUTES;
    if (exists && !SetAttributes(path, FILE_ATTRIBUTE_NORMAL)) return false;
    if (!toolbox::WriteFileSafely(path, bytes)) {
        if (exists) SetAttributes(path, before);
        return false;
    }
    SetAttributes(path, attributesAfter);
    return true;
}

}  // namespace vortel
