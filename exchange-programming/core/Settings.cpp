#include "exchange-programming/core/Settings.h"

#include "exchange-programming/core/TextRules.h"
#include "toolbox/core/LineBreaks.h"

namespace telvix {
namespace {

int InRange(const std::wstring& value, int min, int max, int fallback) {
    const auto n = ReadShort(value);
    return n && *n >= min && *n <= max ? *n : fallback;
}

// The default stands in for an empty value only; a stored "AT" alone leaves an empty string.
std::wstring ModemString(const std::wstring& stored, const wchar_t* fallback) {
    const std::wstring trimmed = TrimBlanks(stored);
    return trimmed.empty() ? fallback : WithoutAt(trimmed);
}

}  // namespace

std::wstring LineSettings(int speedIndex) { return std::to_wstring(kSpeeds.at(speedIndex)) + L",N,8,1"; }

std::wstring WithoutAt(std::wstring text) {
    for (;;) {
        text = TrimBlanks(text);
        if (text.size() < 2 || ToUpper(text.substr(0, 2)) != L"AT") return text;
        text.erase(0, 2);
    }
}

ModemStringChange ModemStringTyped(const std::wstring& boxText) {
    const std::wstring trimmed = TrimBlanks(boxText);
    if (trimmed.size() >= 2 && ToUpper(trimmed.substr(0, 2)) == L"AT") return {WithoutAt(trimmed), trimmed.substr(2)};
    return {trimmed, std::nullopt};
}

std::wstring ScriptNameKey(int n) { return L"SkriptName" + std::to_wstring(n); }
std::wstring ScriptTextKey(int n) { return L"SkriptText" + std::to_wstring(n); }

ReadResult ReadSettings(const IniDocument& ini, const std::array<bool, kPortCount + 1>& availablePorts) {
    ReadResult r;
    Settings& s = r.settings;
    auto get = [&](const std::wstring& key) { return ini.Get(kSection, key); };

    s.comPort = InRange(get(L"ComPort"), 1, kPortCount, 0);
    if (s.comPort == 0) {
        s.comPort = 1;
        while (s.comPort < kPortCount && !availablePorts[s.comPort]) ++s.comPort;
        r.askToCheckPort = true;
    }
    s.modemReset = ModemString(get(L"ModemReset"), kDefaultReset);
    s.modemInit = ModemString(get(L"ModemInit"), kDefaultInit);
    s.speedIndex = InRange(get(L"ModemSpeed"), 1, 9, kDefaultSpeedIndex);
    const auto pulse = ReadShort(get(L"DialPuls"));
    s.dialMethod = pulse && *pulse != 0 ? kPulse : kTone;
    s.lineLen = InRange(get(L"LineLen"), kLineLenMin, kLineLenMax, kDefaultLineLen);
    s.wrap = InRange(get(L"Umbruch"), 0, 1, 0);
    for (int n = 1; n <= kScriptCount; ++n) {
        s.names[n] = get(ScriptNameKey(n));
        if (s.names[n].empty()) s.names[n] = std::to_wstring(n);
    }
    s.currSkript = InRange(get(L"CurrSkript"), 1, kScriptCount, 1);
    return r;
}

void WriteSettings(IniDocument& ini, const Settings& s) {
    auto set = [&](const std::wstring& key, const std::wstring& value) { ini.Set(kSection, key, value); };
    set(L"ComPort", std::to_wstring(s.comPort));
    set(L"ModemReset", s.modemReset);
    set(L"ModemInit", s.modemInit);
    set(L"ModemSpeed", std::to_wstring(s.speedIndex));
    set(L"DialPuls", std::to_wstring(s.dialMethod));
    set(L"LineLen", std::to_wstring(s.lineLen));
    set(L"Umbruch", std::to_wstring(s.wrap));
    for (int n = 1; n <= kScriptCount; ++n) set(ScriptNameKey(n), s.names[n]);
    set(L"CurrSkript", std::to_wstring(s.currSkript));
}

std::wstring ReadScriptText(const IniDocument& ini, int n) {
    return toolbox::DecodeLineBreaks(TrimBlanks(ini.Get(kSection, ScriptTextKey(n))));
}

void WriteScriptText(IniDocument& ini, int n, const std::wstring& editorText) {
    ini.Set(kSection, ScriptTextKey(n), toolbox::EncodeLineBreaks(TrimBlanks(editorText)));
}

}  // namespace telvix
