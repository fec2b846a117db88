#pragma once
// The program's own texts.
namespace halden {

inline constexpr wchar_t kTitle[] = L"Halden";
inline constexpr wchar_t kYears[] = L"1996, 1997";
inline constexpr wchar_t kTrayTip[] = L"Halden - linke Maustaste \u00F6ffnet Hilfe ...";
inline constexpr wchar_t kUnknownSwitchAfter[] = L"' ist ein unbekannter Startparameter.";
inline constexpr wchar_t kSessionRefused[] =
    L"Windows l\u00E4\u00DFt sich von diesem Programm nicht beenden.\rDas Betriebssystem hat den Befehl abgelehnt.";

}  // namespace halden
