#pragma once
#include <string>
#include <string_view>

namespace toolbox {

// The system's files (INI, line files, data files) are Windows-1252. Characters outside that
// code page are written as "?", as the ANSI file functions of the platform do.
std::wstring FromCp1252(std::string_view bytes);
std::string ToCp1252(std::wstring_view text);

}  // namespace toolbox
