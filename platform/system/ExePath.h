#pragma once
// The running program's own file. Apart from the runtime, so a program without forms (the
// restore program on a disk) takes it without them.
#include <string>

namespace platform {

// The full path of the running program's file.
std::wstring ExePath();

}  // namespace platform
