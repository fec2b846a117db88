#pragma once
// The modem settings, window options and script names kept in section [Data] of "Telvix.Ini".
#include "toolbox/core/IniDocument.h"

#include <array>
#include <optional>
#include <string>

namespace telvix {

using toolbox::IniDocument;

inline constexpr wchar_t kIniFileName[] = L"Telvix.Ini";
inline constexpr wchar_t kSection[] = L"Data";
inline constexpr int kScriptCount = 10;
inline constexpr int kPortCount = 4;

inline constexpr wchar_t kDefaultReset[] = L"&F";
inline constexpr wchar_t kDefaultInit[] = L"V1 Q0 M1 L3 X0 E0 S1=0 S6=1 S8=1";
inline constexpr int kDefaultSpeedIndex = 4;  // 1200 baud
inline constexpr int kDefaultLineLen = 65;
inline constexpr int kLineLenMin = 1, kLineLenMax = 120;

// Baud rates by speed index 1 to 9 (index 0 unused).
inline constexpr std::array<int, 10> kSpeeds = {0, 110, 300, 600, 1200, 2400, 9600, 14400, 19200, 28800};
// "1200,N,8,1" for a speed index.
std::wstring LineSettings(int speedIndex);

enum DialMethod : int { kTone = 0, kPulse = 1 };

struct Settings {
    int comPort = 1;
    std::wstring modemReset = kDefaultReset;  // without the leading "AT"
    std::wstring modemInit = kDefaultInit;
    int speedIndex = kDefaultSpeedIndex;
    int dialMethod = kTone;
    int lineLen = kDefaultLineLen;
    int wrap = 0;                                      // current editor box: 1 with line wrap
    std::array<std::wstring, kScriptCount + 1> names;  // 1..10
    int currSkript = 1;
};

struct ReadResult {
    Settings settings;
    bool askToCheckPort = false;  // the stored port was not 1 to 4
};

// availablePorts[n] tells whether COMn opened at start (n = 1..4); at least one is true.
ReadResult ReadSettings(const IniDocument& ini, const std::array<bool, kPortCount + 1>& availablePorts);
// Writes everything but the script texts, in the program's order.
void WriteSettings(IniDocument& ini, const Settings& settings);

// A modem string as kept: blanks trimmed, a leading "AT" (any case) dropped, repeatedly.
std::wstring WithoutAt(std::wstring text);

// A modem string's box was changed: the fixed "AT" stands in front of it, so one typed there is
// taken out of the box (its text set anew, which changes it again) and never kept.
struct ModemStringChange {
    std::wstring setting;                 // WithoutAt of the box's text
    std::optional<std::wstring> boxText;  // the box's new text: trimmed, its first "AT" taken out
};
ModemStringChange ModemStringTyped(const std::wstring& boxText);

std::wstring ScriptNameKey(int n);
std::wstring ScriptTextKey(int n);
// The script as the editor shows it: trimmed, line breaks decoded.
std::wstring ReadScriptText(const IniDocument& ini, int n);
void WriteScriptText(IniDocument& ini, int n, const std::wstring& editorText);

}  // namespace telvix
