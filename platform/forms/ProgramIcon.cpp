#include "platform/forms/ProgramIcon.h"

namespace platform {

HICON ProgramIcon(int resource) {
    if (HICON icon = LoadIconW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(resource))) return icon;
    return LoadIconW(nullptr, IDI_APPLICATION);
}

}  // namespace platform
