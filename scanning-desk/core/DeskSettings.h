#pragma once
// The stored options of the Windows 98 build and the decisions that read them.
#include <optional>
#include <string>

namespace dubrin {

// The buttons of the two option groups, SetupOpt and FormatOpt, by index.
enum SetupOpt : int { kSetupNever = 0, kSetupFirstPage = 1, kSetupAlways = 2 };
enum FormatOpt : int { kFormatSamePixels = 0, kFormatSameSize = 1, kFormatFitToPage = 2 };
inline constexpr int kOptionCount = 3;                     // buttons in each option group
inline constexpr int kDefaultSetupOpt = kSetupFirstPage;   // "Nur bei der &1. Seite"
inline constexpr int kDefaultFormatOpt = kFormatSameSize;  // "Gleiche &Größe"

// A stored button index: a whole number naming one of the group's buttons; anything else
// (absent, not a number, no such button) gives the default.
int OptionIndexFromSetting(const std::wstring& stored, int fallback);

// Whether the scanner's own set-up dialog shows before the next scan; nothing for a value
// without a rule (the setting stays as it is).
std::optional<bool> ShowScannerSetup(int setupOpt, bool pageDisplayed);

// The rescan notice shows until it has been shown once ("UnableToRescan" stored as 1).
bool RescanNoticeDue(const std::wstring& storedUnableToRescan);

}  // namespace dubrin
