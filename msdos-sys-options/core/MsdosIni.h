#pragma once
// The INI-style lines of MSDOS.SYS, read and rewritten by our own rules rather than the
// platform's profile functions: sections and keys compare without regard to case, lines
// starting with ";" are comments, and a written key always lands directly under its header.
// Both work on the file's whole text in memory.
#include <string>
#include <string_view>

namespace vortel {

// The value behind the first "=" of the key's first line in the section (leading blanks
// removed), or an empty text when the section or the key is missing.
std::string GetIniEntry(std::string_view fileText, std::string_view section, std::string_view entry);

// The file's new text with `entry=value` as the first line under the section's header and no
// other line of that key in the section. Lines outside the section keep their exact form;
// lines inside it lose their leading and trailing blanks. A missing section is appended.
std::string SetIniEntry(std::string_view fileText, std::string_view section, std::string_view entry,
                        std::string_view value);

}  // namespace vortel
