#pragma once
// Text files read and written line by line as the old runtime's sequential files do: a line
// ends at CR LF or at a CR alone (a lone LF belongs to the line), and every written line is
// ended by CR LF. The texts are the file's bytes (Windows-1252).
#include <string>
#include <string_view>
#include <vector>

namespace vortel {

std::vector<std::string> SplitLines(std::string_view text);
std::string JoinLines(const std::vector<std::string>& lines);

// Blanks (spaces only; tabs stay) removed at both ends, or at the start only.
std::string_view TrimBlanks(std::string_view line);
std::string_view TrimLeadingBlanks(std::string_view line);
// ASCII letters in upper case: every name this program compares is ASCII, and no other
// Windows-1252 letter turns into an ASCII one when its case changes.
std::string UpperAscii(std::string_view text);

}  // namespace vortel
