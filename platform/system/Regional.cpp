#include "platform/system/Regional.h"

#include <windows.h>

namespace platform {

std::wstring DecimalSeparator() {
    wchar_t separator[8] = {};
    if (GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, separator, 8) < 2) return L".";
    return separator;
}

}  // namespace platform
