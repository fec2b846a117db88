#pragma once
// The start-up batch file that brings back the command prompt after Windows ends, and its
// call line at the end of AUTOEXEC.BAT. Texts are the files' bytes.
#include <string>
#include <string_view>

namespace vortel {

inline constexpr const char* kZuzzoFileName = "WINZuzzo.BAT";
// The batch file and the start file that calls it, on drive C:.
inline constexpr wchar_t kZuzzoPath[] = L"C:\\WINZuzzo.BAT";
inline constexpr wchar_t kAutoexecPath[] = L"C:\\autoexec.bat";

// "CALL C:\WINZUZZO.BAT ***VORTEL_VERSION_2_0***": planted as it stands, and the form every
// line of the start file is compared with (blanks at both ends removed, in upper case).
std::string ZuzzoCallLine();
// The batch file's eleven lines, each ended by CR LF.
std::string ZuzzoBatchText();

// Only what lies before an end-of-file mark (Ctrl+Z) counts: the command interpreter stops there.
bool AutoexecContainsZuzzo(std::string_view autoexecText);
// The start file without any call line and, when planting, with the call line as its last line
// read, which is before an end-of-file mark; the mark stays. A missing start file is passed as
// an empty text.
std::string PlantZuzzoIntoAutoexec(std::string_view autoexecText, bool doPlant);

}  // namespace vortel
