#pragma once
// MSDOS.SYS, AUTOEXEC.BAT and the start-up batch file on disk, with their attributes.
#include <windows.h>

#include <optional>
#include <string>

namespace vortel {

inline constexpr DWORD kSystemFileAttributes = FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM;

// A file (not a folder) of that name; hidden and system files count only when asked for.
bool FileExists(const std::wstring& path, bool hiddenAndSystemToo);
std::optional<std::string> ReadFileBytes(const std::wstring& path);
bool SetAttributes(const std::wstring& path, DWORD attributes);

}  // namespace vortel
