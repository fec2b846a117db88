#pragma once
// All options of MSDOS.SYS at once: read into values for the window, and the file's new text
// after a save, built in memory with the same result as writing the keys one by one.
#include "msdos-sys-options/core/OptionTable.h"

#include <array>
#include <string>
#include <string_view>

namespace vortel {

using OptionValues = std::array<int, kOptionCount>;
using OptionTexts = std::array<std::string, kOptionCount>;

inline constexpr const char* kOptionsSection = "Options";

OptionValues ReadOptionValues(std::string_view msdosText);
OptionValues DefaultOptionValues();

// Writes every option but BootFailSafe, in table order, so the written keys stand in reverse
// table order under the header. The delay texts keep their digits only: nothing else may reach
// the file through them.
std::string WriteOptionTexts(std::string_view msdosText, const OptionTexts& texts);
std::string DigitsOnly(std::string_view text);

// The drive letter (upper case) named by [Paths] HostWinBootDrv, or 0 when there is none.
// The first character of the value counts, whatever it is.
char HostWinBootDrive(std::string_view msdosText);

// A DOS kernel also goes by the name MSDOS.SYS; it holds NUL bytes and is no text to edit.
bool IsTextFile(std::string_view bytes);

}  // namespace vortel
