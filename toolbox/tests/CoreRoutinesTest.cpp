#include "toolbox/core/Blanks.h"
#include "toolbox/core/Centering.h"
#include "toolbox/core/Cp1252.h"
#include "toolbox/core/Digits.h"
#include "toolbox/core/FileCause.h"
#include "toolbox/core/LineBreaks.h"
#include "toolbox/core/Paths.h"
#include "toolbox/core/TextCase.h"

#include <gtest/gtest.h>

using namespace toolbox;

TEST(LineBreaks, EncodedTextsComeBackUnchanged) {
    const std::wstring texts[] = {L"a\r\nb", L"C:\\Temp", L"C:\\Neu\\Liste", L"\\", L"x\\",
                                  L"\\N\\L", L"",         L"\r\r\n\n"};
    for (const auto& text : texts) EXPECT_EQ(DecodeLineBreaks(EncodeLineBreaks(text)), text);
}

TEST(LineBreaks, Encoding) {
    EXPECT_EQ(EncodeLineBreaks(L"a\r\nb"), L"a\\N\\Lb");
    EXPECT_EQ(EncodeLineBreaks(L"C:\\Temp"), L"C:\\\\Temp");
}

TEST(LineBreaks, DecodingHandWrittenValues) {
    struct Case {
        const wchar_t* stored;
        const wchar_t* text;
    } cases[] = {
        {L"\\n\\l", L"\r\n"},                                            // lower-case letters are accepted
        {L"\\N\\L", L"\r\n"}, {L"C:\\Temp", L"C:Temp"},                  // an uncoded backslash is consumed
        {L"\\x", L"x"},       {L"\\\\", L"\\"},         {L"a\\", L"a"},  // a backslash at the end is dropped
        {L"\\Q\\q", L"Qq"},
    };
    for (const auto& c : cases) EXPECT_EQ(DecodeLineBreaks(c.stored), c.text) << c.stored;
}

TEST(Blanks, TrimOnlyTheNamedCharactersAtBothEnds) {
    struct Case {
        const wchar_t* text;
        const wchar_t* blanks;
        const wchar_t* trimmed;
    } cases[] = {
        {L"  a b  ", L" ", L"a b"},
        {L"   ", L" ", L""},
        {L"", L" ", L""},
        {L"\ta\t", L" ", L"\ta\t"},  // tabs, line breaks and hard spaces stay by default
        {L"\r\na\u00A0", L" ", L"\r\na\u00A0"},
        {L" \t a \t ", L" \t", L"a"},  // an INI line's set
        {L"\t \t", L" \t", L""},
    };
    for (const auto& c : cases) EXPECT_EQ(TrimBlanks(c.text, c.blanks), c.trimmed) << "'" << c.text << "'";
    EXPECT_EQ(TrimBlanks(L" x "), L"x");
}

// The program's text, the file and the cause, each as given: the text ends where the file begins.
TEST(FileFailureText, TheFileBetweenTheTextAndItsCause) {
    struct Case {
        const wchar_t* failure;
        const wchar_t* path;
        const wchar_t* cause;
        const wchar_t* text;
    } cases[] = {
        {L"Die Einstellungen konnten nicht gespeichert werden:\r", L"C:\\Telvix\\Telvix.Ini",
         L"Die Datei ist schreibgesch\u00FCtzt.",
         L"Die Einstellungen konnten nicht gespeichert werden:\rC:\\Telvix\\Telvix.Ini\r"
         L"Die Datei ist schreibgesch\u00FCtzt."},
        {L"Die Nachricht ist gesendet, aber\rdie Datei fehlt: ", L"D:\\Neuer Ordner\\\u00DCbersicht.ini",
         L"Der Datentr\u00E4ger ist voll.",
         L"Die Nachricht ist gesendet, aber\rdie Datei fehlt: D:\\Neuer Ordner\\\u00DCbersicht.ini\r"
         L"Der Datentr\u00E4ger ist voll."},
    };
    for (const auto& c : cases) EXPECT_EQ(FileFailureText(c.failure, c.path, c.cause), c.text) << c.path;
}

TEST(Paths, AddBackslash) {
    EXPECT_EQ(AddBackslash(L"C:"), L"C:\\");
    EXPECT_EQ(AddBackslash(L"C:\\"), L"C:\\");
    EXPECT_EQ(AddBackslash(L""), L"\\");
    EXPECT_EQ(AddBackslash(L"C:\\Programme\\Pilko"), L"C:\\Programme\\Pilko\\");
}

TEST(Centering, RoundsTheDifferenceThenHalvesTowardZero) {
    struct Case {
        float screen, form;
        int pos;
    } cases[] = {
        {1001, 1000, 0},                          // difference 1 halves to 0
        {1003, 1000, 1},     {1000.5f, 1000, 0},  // 0.5 rounds to even 0
        {1001.5f, 1000, 1},                       // 1.5 rounds to 2
        {1000, 1003, -1},                         // larger than the screen: negative, truncated toward zero
        {15360, 6570, 4395},
    };
    for (const auto& c : cases) EXPECT_EQ(CenteredPosition(c.screen, c.form), c.pos) << c.screen << " " << c.form;
}

TEST(Digits, OnlyTheTenAsciiDigitsCount) {
    for (wchar_t c = L'0'; c <= L'9'; ++c) EXPECT_TRUE(IsAsciiDigit(c)) << static_cast<int>(c);
    // Superscripts, Arabic-Indic and full-width digits pass the Windows runtime's iswdigit.
    for (wchar_t c : {L'/', L':', L'\u00B2', L'\u00B3', L'\u00B9', L'\u0663', L'\u06F3', L'\uFF13', L'\0'})
        EXPECT_FALSE(IsAsciiDigit(c)) << static_cast<int>(c);
    EXPECT_TRUE(IsAsciiDigit('7'));
    EXPECT_FALSE(IsAsciiDigit('\xB2'));  // "²" in Windows-1252
}

TEST(Cp1252, RoundTripOfEveryByte) {
    std::string all;
    for (int b = 1; b < 256; ++b) all += static_cast<char>(b);
    EXPECT_EQ(ToCp1252(FromCp1252(all)), all);
    EXPECT_EQ(FromCp1252("\xE4\xF6\xFC\xDF\x80"), L"\u00E4\u00F6\u00FC\u00DF\u20AC");
    EXPECT_EQ(ToCp1252(L"\u0100x"), "?x");
}

TEST(TextCase, WindowsLettersChangeCaseBothWays) {
    struct Case {
        const wchar_t* lower;
        const wchar_t* upper;
    } cases[] = {
        {L"abc xyz 09", L"ABC XYZ 09"},
        {L"\u00E4\u00F6\u00FC\u00E0\u00FE", L"\u00C4\u00D6\u00DC\u00C0\u00DE"},  // Latin-1
        {L"\u0161\u0153\u017E\u00FF", L"\u0160\u0152\u017D\u0178"},              // the other Windows-1252 letters
        {L"\u0142\u0107\u0144", L"\u0141\u0106\u0143"},                          // Latin Extended-A
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ToUpper(c.lower), c.upper) << c.lower;
        EXPECT_EQ(ToLower(c.upper), c.lower) << c.upper;
    }
    EXPECT_EQ(ToUpper(L"stra\u00DFe \u00F7"), L"STRA\u00DFE \u00F7");  // ß has no capital; ÷ is no letter
    EXPECT_EQ(FoldCase(L"A.txt"), FoldCase(L"a.TXT"));
}
