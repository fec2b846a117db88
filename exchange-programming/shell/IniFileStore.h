#pragma once
// Reading and writing "Telvix.Ini" in one pass each, Windows-1252 with CR LF.
#include "IniDocument.h"

#include <string>

namespace telvix {

// A missing or unreadable file reads as an empty document.
IniDocument LoadIni(const std::wstring& path);
// Writes the whole file through a temporary one, so a failure leaves the old file whole.
// false when the file could not be written (read-only file, full disk).
bool SaveIni(const std::wstring& path, const IniDocument& ini);

}  // namespace telvix
