#pragma once
// The texts of Skovel that the core builds or decides on.

namespace skovel {

inline constexpr wchar_t kTitle[] = L"Skovel f\u00FCr Windows 95(A)";
inline constexpr wchar_t kSettingsSection[] = L"Skovel f\u00FCr Windows 95(A)";
inline constexpr wchar_t kPrintQuestion[] = L"Soll die eingescannte Seite jetzt gedruckt werden?";
inline constexpr wchar_t kScanFileName[] = L"Skovel.tif";
inline constexpr wchar_t kLogoFileName[] = L"Logo.tif";
inline constexpr wchar_t kHelpFileName[] = L"Skovel.rtf";

}  // namespace skovel
