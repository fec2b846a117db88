#pragma once
// INI files read and written whole, Windows-1252 with CR LF.
#include "toolbox/core/IniDocument.h"

#include <functional>
#include <string>

namespace toolbox {

// The document, and whether the file was read, missing or there but unreadable (with the cause
// for platform::DescribeFileError). A program that could not read its settings says so and never
// writes over that file.
LoadedIni LoadIni(const std::wstring& path);
// Writes the whole file safely (platform::WriteFileSafely); false when it could not be written
// (read-only file, full disk), and the old file is then whole.
bool SaveIni(const std::wstring& path, const IniDocument& ini);
// Reads the file as it is now, lets change set its values and writes it back (SaveIni). A file
// that is there but cannot be read is left alone. False when it could not be read or written;
// error then holds the cause (the system's error code).
bool UpdateIni(const std::wstring& path, const std::function<void(IniDocument&)>& change, unsigned long& error);

}  // namespace toolbox
