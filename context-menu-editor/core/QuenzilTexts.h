#pragma once
// The user texts of Quenzil, the companion program.

namespace ruvon::quenzil {

inline constexpr wchar_t kTitle[] = L"Quenzil";
inline constexpr wchar_t kUsage[] =
    L"Quenzil wird vom Kontextmen\u00FC aufgerufen:\r"
    L"Quenzil.exe \"Pfad\" /* \u00A7 Befehlszeile";
inline constexpr wchar_t kNotStartedBefore[] = L"Der Befehl konnte nicht gestartet werden:\r";

}  // namespace ruvon::quenzil
