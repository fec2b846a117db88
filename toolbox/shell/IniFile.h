#pragma once
// INI files read and written whole, Windows-1252 with CR LF.
#include "toolbox/core/IniDocument.h"

#include <string>

namespace toolbox {

// A missing or unreadable file reads as an empty document.
IniDocument LoadIni(const std::wstring& path);
// Writes the whole file safely (platform::WriteFileSafely); false when it could not be written
// (read-only file, full disk), and the old file is then whole.
bool SaveIni(const std::wstring& path, const IniDocument& ini);

}  // namespace toolbox
