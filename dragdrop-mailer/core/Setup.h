#pragma once
// Set-up mode: the new shortcut's name and the folder of the program's copy.
#include "toolbox/core/FileSystem.h"

#include <string>

namespace nuvick {

// The nine characters a shortcut name must not hold: " \ / : * ? < > |
inline constexpr wchar_t kInvalidNameChars[] = L"\"\\/:*?<>|";
bool IsValidLinkName(const std::wstring& linkName);

// The folder name for a random number 0 <= r < 1: r times 2^31, rounded, in upper-case
// hexadecimal padded with zeros to eight digits.
std::wstring CopyFolderName(double r);

// Where the shortcut goes (the option buttons' indexes).
enum LinkLocation : int { kSendTo = 0, kDesktop = 1 };

// The installed program carries the marker file beside it (a plain file: neither hidden nor
// system) and makes per-recipient copies; a copy (without it) composes a message.
// programFolder ends with a backslash.
enum class StartMode { Setup, Compose };
StartMode ChooseStartMode(toolbox::FileSystem& files, const std::wstring& programFolder);

}  // namespace nuvick
