#pragma once
// The icons of the program's resources.
#include <windows.h>

namespace platform {

// The program's own icon: the first of its resources, also its windows' icon.
inline constexpr int kProgramIconResource = 1;

// The icon with this resource number; the system's application icon where the program has none.
HICON ProgramIcon(int resource = kProgramIconResource);

}  // namespace platform
