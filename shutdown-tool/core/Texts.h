#pragma once
// The program's own texts.
#include <string>

namespace halden {

inline constexpr wchar_t kTitle[] = L"Halden";
inline constexpr wchar_t kYears[] = L"1996, 1997";
inline constexpr wchar_t kTrayTip[] = L"Halden - linke Maustaste \u00F6ffnet Hilfe ...";
inline constexpr wchar_t kUnknownSwitchAfter[] = L"' ist ein unbekannter Startparameter.";
inline constexpr wchar_t kSessionRefused[] =
    L"Windows l\u00E4\u00DFt sich von diesem Programm nicht beenden.\rDas Betriebssystem hat den Befehl abgelehnt.";

// "'<converted>' ist ein unbekannter Startparameter."
std::wstring UnknownSwitchMessage(const std::wstring& converted);

// The twenty lines of help, joined by CR alone.
std::wstring HelpText();

}  // namespace halden
