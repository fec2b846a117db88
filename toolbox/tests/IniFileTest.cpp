// INI files on disk, next to the platform's own private-profile read.
#include "platform/testing/TempFolder.h"
#include "toolbox/shell/IniFile.h"

#include <gtest/gtest.h>

using namespace toolbox;
using platform::testkit::TempFolder;

namespace {

std::wstring PlatformRead(const std::wstring& path, const wchar_t* section, const wchar_t* key) {
    wchar_t buffer[100];
    const DWORD n = GetPrivateProfileStringW(section, key, L"", buffer, 100, path.c_str());
    return std::wstring(buffer, n);
}

}  // namespace

// Quoted values read as the platform's private-profile read gives them, and quoted values we
// write come back whole through it too.
TEST(IniFile, QuotedValuesReadAsThePlatformReadsThem) {
    TempFolder temp;
    const std::wstring path = temp.Path(L"Optionen.Ini");
    temp.Add(L"Optionen.Ini",
             "[Optionen]\r\na=\"1500\"\r\nb='x'\r\nc= \"y z\" \r\nd=\"z'\r\ne=\"\r\nf=\"\"\r\n"
             "g=\"\"w\"\"\r\n");
    auto platformRead = [&](const wchar_t* key) { return PlatformRead(path, L"Optionen", key); };
    const IniDocument stored = LoadIni(path);
    for (const wchar_t* key : {L"a", L"b", L"c", L"d", L"e", L"f", L"g"})
        EXPECT_EQ(stored.Get(L"Optionen", key), platformRead(key)) << key;

    IniDocument written;
    for (const wchar_t* value : {L"\"Zentrale\"", L"'a'", L"\"\""}) {
        written.Set(L"Optionen", L"a", value);
        ASSERT_TRUE(SaveIni(path, written));
        EXPECT_EQ(platformRead(L"a"), value);
    }
}

// A value with a line break is stored as its first line, as the platform reads it, and the
// keys after it keep their own values.
TEST(IniFile, AValueWithALineBreakCannotBecomeAnotherKey) {
    TempFolder temp;
    const std::wstring path = temp.Path(L"Nuvick.ini");
    IniDocument ini;
    ini.Set(L"Nuvick", L"Name", L"x\r\nAdresse=y\nBetreff=z");
    ini.Set(L"Nuvick", L"Adresse", L"max@example.invalid");
    ASSERT_TRUE(SaveIni(path, ini));
    auto platformRead = [&](const wchar_t* key) { return PlatformRead(path, L"Nuvick", key); };
    EXPECT_EQ(platformRead(L"Name"), L"x");
    EXPECT_EQ(platformRead(L"Adresse"), L"max@example.invalid");
    EXPECT_EQ(platformRead(L"Betreff"), L"");
    EXPECT_EQ(temp.Read(L"Nuvick.ini"), "[Nuvick]\r\nName=x\r\nAdresse=max@example.invalid\r\n");
}
