// INI files on disk, next to the platform's own private-profile read.
#include "platform/testing/TempFolder.h"
#include "toolbox/shell/IniFile.h"

#include <gtest/gtest.h>

using namespace toolbox;
using platform::testkit::TempFolder;

// Quoted values read as the platform's private-profile read gives them, and quoted values we
// write come back whole through it too.
TEST(IniFile, QuotedValuesReadAsThePlatformReadsThem) {
    TempFolder temp;
    const std::wstring path = temp.Path(L"Optionen.Ini");
    temp.Add(L"Optionen.Ini",
             "[Optionen]\r\na=\"1500\"\r\nb='x'\r\nc= \"y z\" \r\nd=\"z'\r\ne=\"\r\nf=\"\"\r\n"
             "g=\"\"w\"\"\r\n");
    auto platformRead = [&](const wchar_t* key) {
        wchar_t buffer[100];
        const DWORD n = GetPrivateProfileStringW(L"Optionen", key, L"", buffer, 100, path.c_str());
        return std::wstring(buffer, n);
    };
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
