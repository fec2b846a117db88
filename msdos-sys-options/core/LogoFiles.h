#pragma once
// The logo files that Windows shows at start and at its end, for the previews.
#include "msdos-sys-options/core/Places.h"

#include <optional>
#include <string>

namespace vortel {

// The identifier tells the logo: empty for the start logo, logo.sys in the root of the Windows
// drive; "w" and "s" for the shut-down logo logow.sys and the switch-off logo logos.sys in the
// Windows folder.
std::wstring LogoFileName(const std::wstring& windowsFolder, const std::wstring& logoDateiKennung);
// The file to load the preview from, when a plain file of that name is there (hidden and system
// files do not count); nothing when the preview takes its stand-in.
std::optional<std::wstring> FindLogoFile(const Places& places, const std::wstring& logoDateiKennung);

}  // namespace vortel
