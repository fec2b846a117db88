#include "exchange-programming/core/ScriptLanguage.h"

#include "exchange-programming/core/Settings.h"
#include "exchange-programming/core/TextRules.h"

#include <algorithm>
#include <utility>

namespace telvix {
namespace {

constexpr std::pair<const wchar_t*, Keyword> kKeywords[] = {
    {L"PAUSE", Keyword::Pause},     {L"TONWAHL", Keyword::Tone},      {L"IMPULSWAHL", Keyword::Pulse},
    {L"MODEM", Keyword::Modem},     {L"DIALOG", Keyword::Dialog},     {L"W\u00c4HLE", Keyword::Dial},
    {L"AUFLEGEN", Keyword::HangUp}, {L"ERDTASTE", Keyword::EarthKey},
};
constexpr int kPauseMinS = 1, kPauseMaxS = 60;

}  // namespace

ScriptLine ParseScriptLine(const std::wstring& line) {
    const std::wstring t = TrimBlanks(line);
    const size_t blank = t.find(L' ');
    const std::wstring word = t.substr(0, blank);
    ScriptLine result;
    for (const auto& [name, keyword] : kKeywords) {
        if (word == name) result.keyword = keyword;
    }
    if (result.keyword != Keyword::None && blank != std::wstring::npos) result.argument = t.substr(blank + 1);
    return result;
}

int PauseMilliseconds(const std::wstring& argument) {
    const double seconds = std::clamp(RoundHalfEven(LeadingNumber(argument)), double{kPauseMinS}, double{kPauseMaxS});
    return static_cast<int>(seconds) * 1000;
}

std::wstring DialCommand(int dialMethod, const std::wstring& digits) {
    return std::wstring(L"AT") + (dialMethod == kPulse ? L"DP" : L"DT") + digits + L";" + kCr;
}

std::wstring AtCommand(const std::wstring& withoutAt) { return L"AT" + withoutAt + kCr; }

}  // namespace telvix
