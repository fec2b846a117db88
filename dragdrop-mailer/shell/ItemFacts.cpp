#include "dragdrop-mailer/shell/ItemFacts.h"

#include <windows.h>

namespace nuvick {

ItemFacts InspectItem(const std::wstring& item) {
    WIN32_FIND_DATAW found;
    HANDLE h = FindFirstFileW(item.c_str(), &found);
    if (h == INVALID_HANDLE_VALUE) return {};
    FindClose(h);
    const DWORD notPlain = FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM;
    return {(found.dwFileAttributes & notPlain) == 0, found.cFileName};
}

}  // namespace nuvick
