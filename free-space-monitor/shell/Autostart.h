#pragma once
#include <string>

namespace kondra {

// A shortcut named linkName in the user's start-up folder that starts this program.
// False when it could not be made.
bool CreateStartupShortcut(const std::wstring& linkName);

}  // namespace kondra
