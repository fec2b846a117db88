#include "msdos-sys-options/shell/SystemFiles.h"

#include "toolbox/shell/Win32FileSystem.h"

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

std::optional<std::string> ReadFileBytes(const std::wstring& path) { return toolbox::ReadWholeFile(path); }

bool SetAttributes(const std::wstring& path, DWORD attributes) {
    return SetFileAttributesW(path.c_str(), attributes ? attributes : FILE_ATTRIBUTE_NORMAL) != 0;
}

}  // namespace vortel
