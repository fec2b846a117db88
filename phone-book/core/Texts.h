#pragma once
// The user texts of the phone book.
#include "toolbox/core/AboutText.h"

#include <string>

namespace wendal {

inline constexpr wchar_t kTitle[] = L"Wendal";
inline constexpr toolbox::ProgramAbout kAbout{kTitle, L"DIE Wahlhilfe f\u00FCr Windows 95/NT", L"1996, 1997"};

// cause: why the save failed, in the system's words (one line).
inline std::wstring SaveFailedMessage(const std::wstring& cause) {
    return L"Die Telefonliste konnte nicht gespeichert werden.\r" + cause +
           L"\rDie bisherigen Dateien WENDAL.DAT und WENDAL.BAK bleiben unver\u00E4ndert.";
}

}  // namespace wendal
