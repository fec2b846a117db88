#include "exchange-programming/core/Settings.h"

#include <gtest/gtest.h>

#include <functional>

using namespace telvix;

namespace {

constexpr std::array<bool, 5> kAllPorts = {false, true, true, true, true};

Settings ReadWith(const std::wstring& key, const std::wstring& value) {
    IniDocument ini;
    ini.Set(kSection, key, value);
    return ReadSettings(ini, kAllPorts).settings;
}

TEST(Settings, DefaultsOfAFirstStart) {
    const auto r = ReadSettings(IniDocument(), {false, false, true, true, false});
    const Settings& s = r.settings;
    EXPECT_TRUE(r.askToCheckPort);
    EXPECT_EQ(s.comPort, 2);  // the first port that opened
    EXPECT_EQ(s.modemReset, L"&F");
    EXPECT_EQ(s.modemInit, L"V1 Q0 M1 L3 X0 E0 S1=0 S6=1 S8=1");
    EXPECT_EQ(s.speedIndex, 4);
    EXPECT_EQ(LineSettings(s.speedIndex), L"1200,N,8,1");
    EXPECT_EQ(s.dialMethod, kTone);
    EXPECT_EQ(s.lineLen, 65);
    EXPECT_EQ(s.wrap, 0);
    for (int n = 1; n <= 10; ++n) EXPECT_EQ(s.names[n], std::to_wstring(n));
    EXPECT_EQ(s.currSkript, 1);
}

TEST(Settings, ReadRules) {
    struct Case {
        const wchar_t* key;
        const wchar_t* value;
        std::function<int(const Settings&)> field;
        int expected;
    };
    auto port = [](const Settings& s) { return s.comPort; };
    auto speed = [](const Settings& s) { return s.speedIndex; };
    auto dial = [](const Settings& s) { return s.dialMethod; };
    auto len = [](const Settings& s) { return s.lineLen; };
    auto wrap = [](const Settings& s) { return s.wrap; };
    auto curr = [](const Settings& s) { return s.currSkript; };
    const Case cases[] = {
        {L"ComPort", L"4", port, 4},        {L"ComPort", L"5", port, 1},          {L"ComPort", L"x", port, 1},
        {L"ModemSpeed", L"2.5", speed, 2},  {L"ModemSpeed", L"3.5", speed, 4},    {L"ModemSpeed", L"12", speed, 4},
        {L"ModemSpeed", L"9", speed, 9},    {L"ModemSpeed", L"0", speed, 4},      {L"ModemSpeed", L"", speed, 4},
        {L"DialPuls", L"7", dial, kPulse},  {L"DialPuls", L"0", dial, kTone},     {L"DialPuls", L"-1", dial, kPulse},
        {L"DialPuls", L"abc", dial, kTone}, {L"DialPuls", L"99999", dial, kTone}, {L"LineLen", L"120", len, 120},
        {L"LineLen", L"121", len, 65},      {L"LineLen", L"0", len, 65},          {L"LineLen", L"70000", len, 65},
        {L"LineLen", L" 30", len, 30},      {L"Umbruch", L"1", wrap, 1},          {L"Umbruch", L"7", wrap, 0},
        {L"CurrSkript", L"10", curr, 10},   {L"CurrSkript", L"11", curr, 1},      {L"CurrSkript", L"0", curr, 1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.field(ReadWith(c.key, c.value)), c.expected) << c.key << "=" << c.value;
    }
}

TEST(Settings, ModemStringsLoseTheirAtAndBlanks) {
    struct Case {
        const wchar_t* stored;
        const wchar_t* reset;
    };
    const Case cases[] = {
        {L"ATZ", L"Z"},      {L" atz ", L"z"},  // the rest keeps its case
        {L"   ", L"&F"},                        // empty once trimmed: the default
        {L"AT", L""},                           // not empty as stored: no default, and the "AT" goes
        {L"AtAT E0", L"E0"},
    };
    for (const auto& c : cases) EXPECT_EQ(ReadWith(L"ModemReset", c.stored).modemReset, c.reset) << c.stored;
    EXPECT_EQ(ReadWith(L"ModemInit", L"at").modemInit, L"");
    EXPECT_EQ(ReadWith(L"ModemInit", L"").modemInit, L"V1 Q0 M1 L3 X0 E0 S1=0 S6=1 S8=1");
    EXPECT_EQ(WithoutAt(L"  ATX3 "), L"X3");
}

// The box stands behind a fixed "AT": one typed into it is taken out of the box, and the setting
// never starts with one.
TEST(Settings, AnAtTypedIntoAModemStringsBoxIsTakenOut) {
    struct Case {
        const wchar_t* typed;
        const wchar_t* setting;
        const wchar_t* boxText;  // nullptr: the box keeps what was typed
    };
    const Case cases[] = {
        {L"", L"", nullptr},   {L"  Z  ", L"Z", nullptr},  // the box keeps its blanks
        {L"A", L"A", nullptr}, {L"E0 AT", L"E0 AT", nullptr},
        {L"ATZ", L"Z", L"Z"},  {L"  at&F ", L"&F", L"&F"},       // any case; trimmed
        {L"AT", L"", L""},     {L"aT AT E0", L"E0", L" AT E0"},  // one at a time in the box: its change takes the next
    };
    for (const Case& c : cases) {
        const ModemStringChange change = ModemStringTyped(c.typed);
        EXPECT_EQ(change.setting, c.setting) << testing::PrintToString(std::wstring(c.typed));
        EXPECT_EQ(change.boxText, c.boxText ? std::optional<std::wstring>(c.boxText) : std::nullopt)
            << testing::PrintToString(std::wstring(c.typed));
    }
}

TEST(Settings, NamesKeepTheirBlanksAndWriteBackInOrder) {
    Settings s = ReadWith(L"SkriptName3", L"  Amt");
    EXPECT_EQ(s.names[3], L"  Amt");
    s.comPort = 2;
    IniDocument ini;
    WriteSettings(ini, s);
    EXPECT_EQ(ini.Text(),
              L"[Data]\r\nComPort=2\r\nModemReset=&F\r\nModemInit=V1 Q0 M1 L3 X0 E0 S1=0 S6=1 S8=1\r\nModemSpeed=4\r\n"
              L"DialPuls=0\r\nLineLen=65\r\nUmbruch=0\r\nSkriptName1=1\r\nSkriptName2=2\r\nSkriptName3=  Amt\r\n"
              L"SkriptName4=4\r\nSkriptName5=5\r\nSkriptName6=6\r\nSkriptName7=7\r\nSkriptName8=8\r\n"
              L"SkriptName9=9\r\nSkriptName10=10\r\nCurrSkript=1\r\n");
    EXPECT_EQ(ReadSettings(ini, kAllPorts).settings.names[3], L"  Amt");
}

TEST(Settings, ScriptTextsAreOneCodedValue) {
    IniDocument ini;
    WriteScriptText(ini, 2, L"  PAUSE 5\r\nAUFLEGEN C:\\Neu  ");
    EXPECT_EQ(ini.Get(kSection, L"SkriptText2"), L"PAUSE 5\\N\\LAUFLEGEN C:\\\\Neu");
    EXPECT_EQ(ReadScriptText(ini, 2), L"PAUSE 5\r\nAUFLEGEN C:\\Neu");
    EXPECT_EQ(ReadScriptText(ini, 3), L"");
}

}  // namespace
