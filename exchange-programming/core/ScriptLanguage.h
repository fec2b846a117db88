#pragma once
// One line of a script: a keyword and its argument, and the modem command it stands for.
#include <string>

namespace telvix {

enum class Keyword { None, Pause, Tone, Pulse, Modem, Dialog, Dial, HangUp, EarthKey };

struct ScriptLine {
    Keyword keyword = Keyword::None;  // None: empty line or comment, skipped
    std::wstring argument;
};

// Blanks at both ends removed; the keyword is the text up to the first blank (exact, upper
// case), the argument all after that blank.
ScriptLine ParseScriptLine(const std::wstring& line);

// PAUSE: whole seconds, rounded (halves to even), 1 to 60, in milliseconds.
int PauseMilliseconds(const std::wstring& argument);

// "AT" + "DT" or "DP" + digits + ";" + CR.
std::wstring DialCommand(int dialMethod, const std::wstring& digits);
std::wstring AtCommand(const std::wstring& withoutAt);  // "AT" + text + CR

inline constexpr wchar_t kCr[] = L"\r";
inline constexpr wchar_t kHangUpCommand[] = L"ATH0\r";
inline constexpr wchar_t kEarthKeyCommand[] = L"ATDT!;\r";
inline constexpr int kAfterDialMs = 1000;        // after WÄHLE, AUFLEGEN and ERDTASTE
inline constexpr int kAfterModemSetupMs = 1000;  // after reset and initialisation

}  // namespace telvix
