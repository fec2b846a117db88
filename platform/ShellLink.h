#pragma once
// Shell shortcuts (.lnk) in the user's special folders.
#include <string>

namespace platform {

enum class SpecialFolder { Startup, SendTo, Desktop, Programs };

// The folder's path without a trailing backslash; empty when the shell does not know it.
std::wstring SpecialFolderPath(SpecialFolder folder);

// Creates or replaces the shortcut linkName.lnk in the folder, pointing at target with the
// arguments, started in the target's folder. False when it could not be written.
bool CreateShellLink(SpecialFolder folder, const std::wstring& linkName, const std::wstring& target,
                     const std::wstring& arguments);

}  // namespace platform
