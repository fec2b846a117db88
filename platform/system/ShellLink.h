#pragma once
// Shortcuts (.lnk files) and the shell's special folders.
#include <string>

namespace platform {

// The folders that shortcuts go into; each path ends with a backslash, empty when unknown.
enum class SpecialFolder { SendTo, Desktop, Startup, Programs };
std::wstring SpecialFolderPath(SpecialFolder folder);

struct ShellLink {
    std::wstring target{};  // the program or file the shortcut starts
    std::wstring arguments{};
    std::wstring workingDirectory{};  // empty: none
    std::wstring description{};
};

// Writes the shortcut file (full path ending in ".lnk"), replacing one of that name.
// false when the shell refuses; GetLastError then tells why.
bool CreateShellLink(const std::wstring& linkPath, const ShellLink& link);
// Reads a shortcut back; false when it cannot be read.
bool ReadShellLink(const std::wstring& linkPath, ShellLink& link);

}  // namespace platform
