#include "toolbox/core/IniDocument.h"
#include "toolbox/testing/MemoryFileSystem.h"

#include <gtest/gtest.h>

#include <functional>

using namespace toolbox;

namespace {

TEST(IniDocument, ValuesComeBackAsStoredWithBlanksAndQuotes) {
    IniDocument ini;
    ini.Set(L"Data", L"SkriptName1", L"  Amt ");
    ini.Set(L"Data", L"SkriptName2", L"\"Zentrale\"");
    ini.Set(L"Data", L"Leer", L"");
    const IniDocument back(ini.Text());
    EXPECT_EQ(back.Get(L"Data", L"SkriptName1"), L"  Amt ");
    EXPECT_EQ(back.Get(L"Data", L"SkriptName2"), L"\"Zentrale\"");
    EXPECT_EQ(back.Get(L"data", L"SKRIPTNAME1"), L"  Amt ");
    EXPECT_EQ(back.Get(L"Data", L"Fehlt"), L"");
    EXPECT_EQ(back.Get(L"Anderes", L"SkriptName1"), L"");
}

TEST(IniDocument, KeepsTheLayoutOfTheProfileFunctions) {
    IniDocument ini;
    ini.Set(L"Data", L"ComPort", L"2");
    ini.Set(L"Data", L"ModemSpeed", L"4");
    EXPECT_EQ(ini.Text(), L"[Data]\r\nComPort=2\r\nModemSpeed=4\r\n");

    IniDocument other(L"; Kommentar\r\n[Andere]\r\na=1\r\n\r\n[Data]\r\nComPort=1\r\n\r\n[Rest]\r\nx=y\r\n");
    other.Set(L"data", L"comport", L"3");   // in place, the key's own spelling replaced
    other.Set(L"Data", L"LineLen", L"65");  // at the end of its section, before the blank line
    other.Set(L"Neu", L"k", L"v");          // a new section after a blank line
    EXPECT_EQ(other.Text(),
              L"; Kommentar\r\n[Andere]\r\na=1\r\n\r\n[Data]\r\ncomport=3\r\nLineLen=65\r\n\r\n[Rest]\r\nx=y\r\n"
              L"\r\n[Neu]\r\nk=v\r\n");
}

TEST(IniDocument, ReadsHandWrittenFiles) {
    const IniDocument ini(L"[ Data ]\n ComPort = 2\rModemInit=E0 V1\r\n");
    EXPECT_EQ(ini.Get(L"Data", L"ComPort"), L" 2");
    EXPECT_EQ(ini.Get(L"Data", L"ModemInit"), L"E0 V1");
}

// As the platform's private-profile read gives them: one pair of quotes around the value goes.
TEST(IniDocument, QuotedValuesAreReadWithoutTheirQuotes) {
    const std::pair<const wchar_t*, const wchar_t*> cases[] = {
        {L"\"1500\"", L"1500"}, {L"'x'", L"x"},           {L" \"y\" ", L"y"},       {L"\"a b\"", L"a b"},
        {L"\"\"", L""},         {L"\"\"w\"\"", L"\"w\""}, {L"\"z'", L"\"z'"},       {L"\"", L"\""},
        {L"'", L"'"},           {L"\"1\" 2", L"\"1\" 2"}, {L" plain ", L" plain "},
    };
    for (const auto& [stored, read] : cases) {
        const IniDocument ini(L"[Optionen]\r\nX=" + std::wstring(stored) + L"\r\n");
        EXPECT_EQ(ini.Get(L"Optionen", L"X"), read) << stored;
    }
}

TEST(IniDocument, ValuesInQuotesAreWrittenSoThatTheyComeBackWhole) {
    for (const wchar_t* value : {L"\"Zentrale\"", L"'a'", L" \"b\" ", L"\"\"", L"\"", L"'", L"\"c'", L"\"\"d\"\""}) {
        IniDocument ini;
        ini.Set(L"Data", L"K", value);
        EXPECT_EQ(IniDocument(ini.Text()).Get(L"Data", L"K"), value) << value;
    }
    IniDocument ini;
    ini.Set(L"Data", L"K", L"\"Zentrale\"");
    EXPECT_EQ(ini.Text(), L"[Data]\r\nK=\"\"Zentrale\"\"\r\n");
}

// A value is one line: a line break in it would start keys or sections of its own. It is cut
// where the platform's profile read would stop, at its first CR or LF.
TEST(IniDocument, AValueEndsAtItsFirstLineBreak) {
    struct Case {
        const wchar_t* value;
        const wchar_t* stored;
    };
    const Case cases[] = {
        {L"x\nAdresse=y", L"x"}, {L"x\r\nAdresse=y", L"x"},         {L"x\rAdresse=y", L"x"},
        {L"\nAdresse=y", L""},   {L"x\n[Nuvick]\nAdresse=y", L"x"}, {L"\"x\nAdresse=y\"", L"\"x"},
    };
    for (const auto& c : cases) {
        for (const bool present : {false, true}) {  // a new key, and one replaced in place
            IniDocument ini(present ? L"[Nuvick]\r\nName=alt\r\nAdresse=max@example.invalid\r\n" : L"");
            ini.Set(L"Nuvick", L"Name", c.value);
            ini.Set(L"Nuvick", L"Adresse", L"max@example.invalid");
            const std::wstring text = ini.Text();
            EXPECT_EQ(text, L"[Nuvick]\r\nName=" + std::wstring(c.stored) + L"\r\nAdresse=max@example.invalid\r\n")
                << c.value;
            const IniDocument back(text);
            EXPECT_EQ(back.Get(L"Nuvick", L"Name"), c.stored) << c.value;
            EXPECT_EQ(back.Get(L"Nuvick", L"Adresse"), L"max@example.invalid") << c.value;
        }
    }
}

TEST(IniDocument, LongValuesAreKeptWhole) {
    const std::wstring longText(70000, L'x');
    IniDocument ini;
    ini.Set(L"Data", L"SkriptText1", longText);
    EXPECT_EQ(IniDocument(ini.Text()).Get(L"Data", L"SkriptText1"), longText);
}

// A missing file may be written anew; one that is there but cannot be read is told apart, with
// its cause, so that nobody writes defaults over it.
TEST(IniDocument, ReadingTellsAMissingFileFromOneThatCannotBeRead) {
    using toolbox::testing::MemoryFileSystem;
    const std::wstring path = L"C:\\Programm\\Telvix.Ini";
    const struct {
        const char* name;
        std::function<void(MemoryFileSystem&)> arrange;
        IniSource source;
        unsigned long error;
        const wchar_t* comPort;
    } cases[] = {
        {"read", [&](MemoryFileSystem& fs) { fs.AddFile(path, "[Data]\r\nComPort=2\r\n"); }, IniSource::Read, 0, L"2"},
        {"Windows-1252",
         [&](MemoryFileSystem& fs) {
             fs.AddFile(path,
                        "[Data]\r\nComPort=S\xFC"
                        "d\r\n");
         },
         IniSource::Read, 0, L"S\u00FCd"},
        {"empty", [&](MemoryFileSystem& fs) { fs.AddFile(path); }, IniSource::Read, 0, L""},
        {"missing", [&](MemoryFileSystem& fs) { fs.AddFolder(L"C:\\Programm"); }, IniSource::Missing, 0, L""},
        {"folder missing", [](MemoryFileSystem&) {}, IniSource::Missing, 0, L""},
        {"held open",
         [&](MemoryFileSystem& fs) {
             fs.AddFile(path, "[Data]\r\nComPort=2\r\n");
             fs.Fail(toolbox::testing::kOpenOp, path, -1, 0, kErrorSharingViolation);
         },
         IniSource::Unreadable, kErrorSharingViolation, L""},
        {"a folder of that name", [&](MemoryFileSystem& fs) { fs.AddFolder(path); }, IniSource::Unreadable,
         kErrorAccessDenied, L""},
        {"read fails half-way",
         [&](MemoryFileSystem& fs) {
             fs.AddFile(path, "[Data]\r\nComPort=2\r\n");
             fs.Fail(toolbox::testing::kReadOp, path, -1, 8, kErrorInvalidData);
         },
         IniSource::Unreadable, kErrorInvalidData, L""},
    };
    for (const auto& c : cases) {
        MemoryFileSystem fs;
        c.arrange(fs);
        fs.NoteError(kErrorDiskFull);  // an earlier failure is no cause of this one
        const LoadedIni loaded = ReadIniFile(fs, path);
        EXPECT_EQ(loaded.source, c.source) << c.name;
        EXPECT_EQ(loaded.Unreadable(), c.source == IniSource::Unreadable) << c.name;
        EXPECT_EQ(loaded.error, c.error) << c.name;
        EXPECT_EQ(loaded.ini.Get(L"Data", L"ComPort"), c.comPort) << c.name;
    }
}

}  // namespace
