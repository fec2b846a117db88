#pragma once
// The user texts of Skovel.
#include <string>

namespace skovel {

inline constexpr wchar_t kTitle[] = L"Skovel f\u00FCr Windows 95(A)";
inline constexpr wchar_t kSettingsSection[] = L"Skovel f\u00FCr Windows 95(A)";
inline constexpr wchar_t kPrintQuestion[] = L"Soll die eingescannte Seite jetzt gedruckt werden?";
inline constexpr wchar_t kScanFileName[] = L"Skovel.tif";
inline constexpr wchar_t kLogoFileName[] = L"Logo.tif";
inline constexpr wchar_t kHelpFileName[] = L"Skovel.rtf";

struct StepError;

// "Es kam zu folgendem Problem:" with description, number, place and phase.
std::wstring CycleErrorMessage(const StepError& error, int phase);
// A scan file that could not be removed before the next scan.
std::wstring CannotDelete(const std::wstring& file);
// The info page: title, slogan, copyright and the author's addresses.
std::wstring AboutText();

}  // namespace skovel
