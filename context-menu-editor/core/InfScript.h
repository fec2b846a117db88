#pragma once
// The INF installation script that adds the context-menu verb and its uninstall entry.
#include <string>
#include <vector>

namespace ruvon {

inline constexpr const wchar_t* kCompanionName = L"Quenzil.exe";
// Between the object's path and the user's command line in the companion's command line.
inline constexpr const wchar_t* kCompanionSeparator = L" /* \u00A7 ";

struct InfScript {
    std::wstring entryText;  // the menu entry, as typed
    std::wstring command;    // the tidied command line
    std::wstring object;     // "DRIVE", "FOLDER" or a file type's key
    std::wstring infName;    // the INF file's own name, upper case
    std::wstring timeTag;
    bool wrapper = false;  // the verb calls the companion, which is installed too
};

// The script's lines, without line ends; a line break in a value is written as a blank.
std::vector<std::wstring> InfLines(const InfScript& script);

// The file as written: Windows-1252, every line ended by CR LF, nothing after the last.
std::string InfFileBytes(const InfScript& script);

}  // namespace ruvon
