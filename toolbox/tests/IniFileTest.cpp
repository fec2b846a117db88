// INI files on disk, next to the platform's own private-profile read.
#include "platform/files/FileError.h"
#include "platform/testing/FileFaults.h"
#include "platform/testing/TempFolder.h"
#include "toolbox/shell/IniFile.h"

#include <gtest/gtest.h>

using namespace toolbox;
using platform::testkit::TempFolder;
using platform::testkit::UnreadableFile;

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
    const IniDocument stored = LoadIni(path).ini;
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

// A file that is there but cannot be read is told apart from a missing one, with its cause, and
// an update leaves it as it is: nothing is written over it.
TEST(IniFile, AFileThatCannotBeReadIsNeverWrittenOver) {
    const std::string before = "[Data]\r\nComPort=2\r\nSkriptText1=PAUSE 1\r\n";
    for (const auto fault : platform::testkit::kReadFaults) {
        SCOPED_TRACE(platform::testkit::Name(fault));
        TempFolder temp;
        const std::wstring path = temp.Path(L"Telvix.Ini");
        UnreadableFile unreadable(fault, path, before);
        SetLastError(ERROR_DISK_FULL);  // an earlier failure is no cause of this one
        const LoadedIni loaded = LoadIni(path);
        EXPECT_EQ(loaded.source, IniSource::Unreadable);
        EXPECT_EQ(platform::DescribeFileError(loaded.error, path), platform::testkit::CauseOf(fault));
        EXPECT_EQ(loaded.ini.Text(), L"");
        unsigned long error = 0;
        EXPECT_FALSE(UpdateIni(
            path, [](IniDocument& ini) { ini.Set(L"Data", L"ComPort", L"4"); }, error));
        EXPECT_EQ(platform::DescribeFileError(error, path), platform::testkit::CauseOf(fault));
        EXPECT_TRUE(unreadable.Untouched());
        EXPECT_EQ(temp.Names(), std::set<std::wstring>{L"Telvix.Ini"}) << "no temporary file is left";
    }
}

// An update changes the file as it is now, makes a missing one, and when the write fails (a
// read-only file) names the cause and keeps the old file.
TEST(IniFile, AnUpdateChangesTheFileAsItIsNow) {
    const std::string before = "[Data]\r\nComPort=2\r\nSkriptText1=PAUSE 1\r\n";
    const struct {
        const char* name;
        bool present, readOnly;
        IniSource source;
        const wchar_t* cause;  // of the update's failure; nullptr when it is written
        std::string after;
    } cases[] = {
        {"read", true, false, IniSource::Read, nullptr, "[Data]\r\nComPort=4\r\nSkriptText1=PAUSE 1\r\n"},
        {"missing", false, false, IniSource::Missing, nullptr, "[Data]\r\nComPort=4\r\n"},
        {"read-only", true, true, IniSource::Read, L"Die Datei ist schreibgesch\u00FCtzt.", before},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder temp;
        const std::wstring path = temp.Path(L"Telvix.Ini");
        if (c.present) temp.Add(L"Telvix.Ini", before);
        temp.SetReadOnly(L"Telvix.Ini", c.readOnly);
        const LoadedIni loaded = LoadIni(path);
        EXPECT_EQ(loaded.source, c.source);
        EXPECT_EQ(loaded.ini.Get(L"Data", L"ComPort"), c.present ? L"2" : L"");
        unsigned long error = 0;
        const bool written = UpdateIni(
            path, [](IniDocument& ini) { ini.Set(L"Data", L"ComPort", L"4"); }, error);
        EXPECT_EQ(written, c.cause == nullptr);
        if (c.cause) {
            EXPECT_EQ(platform::DescribeFileError(error, path), c.cause);
        }
        temp.SetReadOnly(L"Telvix.Ini", false);
        EXPECT_EQ(temp.Read(L"Telvix.Ini"), c.after);
        EXPECT_EQ(temp.Names(), std::set<std::wstring>{L"Telvix.Ini"}) << "no temporary file is left";
    }
}
