#include "msdos-sys-options/core/LogoFiles.h"

namespace vortel {

std::wstring LogoFileName(const std::wstring& windowsFolder, const std::wstring& logoDateiKennung) {
    const std::wstring folder = logoDateiKennung.empty() ? windowsFolder.substr(0, 2) : windowsFolder;
    return folder + L"\\logo" + logoDateiKennung + L".sys";
}

std::optional<std::wstring> FindLogoFile(const Places& places, const std::wstring& logoDateiKennung) {
    const std::wstring name = LogoFileName(places.windowsFolder, logoDateiKennung);
    if (!places.HasFile(name, false)) return std::nullopt;
    return places.Physical(name);
}

}  // namespace vortel
