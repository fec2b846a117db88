#include "msdos-sys-options/shell/Places.h"

#include "toolbox/shell/Win32FileSystem.h"

#include <cstdlib>
#include <cwctype>

namespace vortel {

std::wstring Places::Physical(const std::wstring& path) const {
    if (path.size() < 3 || path[1] != L':' || path[2] != L'\\') return path;
    const std::wstring root = driveRoot(static_cast<wchar_t>(std::towupper(path[0])));
    return root.empty() ? std::wstring{} : root + path.substr(3);
}

Places RealPlaces() {
    const wchar_t* windir = _wgetenv(L"WINDIR");
    return {[](wchar_t drive) {
                if (drive < L'A' || drive > L'Z') return std::wstring{};
                return std::wstring(1, drive) + L":\\";
            },
            windir ? windir : L"", std::make_shared<toolbox::Win32FileSystem>()};
}

}  // namespace vortel
