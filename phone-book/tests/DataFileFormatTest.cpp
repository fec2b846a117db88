#include "phone-book/core/DataFileFormat.h"
#include "phone-book/core/Entry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

using namespace wendal;

namespace {

const std::string kFirstStart =
    "[WENDAL VERSION 2.2]\r\n"
    "1,1,0,\"\",0,\"00\",\"49\",12,\"\",\"\",0\r\n"
    "\"B\xFCro 1\"\r\n\"B\xFCro 2\"\r\n\"Privat 1\"\r\n\"Privat 2\"\r\n";

const std::string kCards = "\"Firma\"\r\n\"Kunden\"\r\n\"Familie\"\r\n\"Verein\"\r\n";

std::string File(const std::string& settings, const std::string& entries,
                 const std::string& header = "[WENDAL VERSION 2.2]") {
    return header + "\r\n" + settings + "\r\n" + kCards + entries;
}

const std::string kSettings = "2,0,7,\"0\",7,\"00\",\"49\",12,\"X3\",\"22\",1";

// The bytes with each "@" made a NUL byte.
std::string WithNul(std::string bytes) {
    std::replace(bytes.begin(), bytes.end(), '@', '\0');
    return bytes;
}

ParsedDataFile Parse(const std::string& bytes) {
    auto parsed = ParseDataFile(bytes);
    if (!parsed) ADD_FAILURE() << "not read: " << bytes;
    return parsed.value_or(ParsedDataFile{});
}

}  // namespace

TEST(DataFileFormat, FirstStartBytes) {
    PhoneBook book;
    EXPECT_EQ(FormatDataFile(book), kFirstStart);
}

TEST(DataFileFormat, WrittenFileIsReadBackUnchanged) {
    const std::string file = File("3,0,5,\"0\",5,\"000\",\"41\",9.75,\"X3L0\",\"22\",1",
                                  "1,\"M\xFCller, Hans\",\"49 89 123 456\",1\r\n"
                                  "1,\"Zorn\",\"49 30 11\",0\r\n"
                                  "3,\"Ab\",\"1 212 555\",1\r\n"
                                  "4,\"\",\"\",0\r\n");
    auto parsed = Parse(file);
    EXPECT_EQ(parsed.book.listFontSize, 10);  // read as a whole number
    parsed.book.listFontSize = 9.75;          // as the font reports it after the adjustment to pixels
    EXPECT_EQ(FormatDataFile(parsed.book), file);
    EXPECT_EQ(parsed.book.lists[0][0].name, L"Müller, Hans");
}

TEST(DataFileFormat, Reading) {
    struct Case {
        const char* what;
        std::string file;
        std::function<void(const PhoneBook&)> check;
    };
    const Case cases[] = {
        {"settings in their fields", File(kSettings, ""),
         [](const PhoneBook& b) {
             EXPECT_EQ(b.settings.comPort, 2);
             EXPECT_EQ(b.settings.dialMode, 0);
             EXPECT_EQ(b.settings.reservedInt, 7);
             EXPECT_EQ(b.settings.outsideLinePrefix, L"0");
             EXPECT_EQ(b.settings.extraModemCommands, L"X3");
             EXPECT_EQ(b.settings.forwardNumber, L"22");
             EXPECT_EQ(b.settings.forwardAfterDial, 1);
             EXPECT_EQ(b.cardNames[3], L"Verein");
         }},
        {"the second reserved field is kept", File("1,1,3,\"\",8,\"00\",\"49\",12,\"\",\"\",0", ""),
         [](const PhoneBook& b) { EXPECT_EQ(b.settings.reservedInt, 8); }},
        {"own country code 0 becomes 49", File("1,1,0,\"\",0,\"00\",\"0\",12,\"\",\"\",0", ""),
         [](const PhoneBook& b) { EXPECT_EQ(b.settings.ownCountryCode, L"49"); }},
        {"own country code is trimmed", File("1,1,0,\"\",0,\"00\",\" 41 \",12,\"\",\"\",0", ""),
         [](const PhoneBook& b) { EXPECT_EQ(b.settings.ownCountryCode, L"41"); }},
        {"unquoted fields lose their blanks", File("1 , 1,0,\"\",0,\"00\", 41 ,12,\"\",\"\",0", ""),
         [](const PhoneBook& b) { EXPECT_EQ(b.settings.ownCountryCode, L"41"); }},
        {"font size 9.75 is read as 10", File("1,1,0,\"\",0,\"00\",\"49\",9.75,\"\",\"\",0", ""),
         [](const PhoneBook& b) { EXPECT_EQ(b.listFontSize, 10); }},
        {"font size 10.5 is read as 10", File("1,1,0,\"\",0,\"00\",\"49\",10.5,\"\",\"\",0", ""),
         [](const PhoneBook& b) { EXPECT_EQ(b.listFontSize, 10); }},
        {"font size 11.5 is read as 12", File("1,1,0,\"\",0,\"00\",\"49\",11.5,\"\",\"\",0", ""),
         [](const PhoneBook& b) { EXPECT_EQ(b.listFontSize, 12); }},
        {"a quote in the country code does not shift the fields",
         File("1,1,0,\"\",0,\"00\",\"4\"9\",12,\"X3\",\"\",0", "1,\"A\",\"1\",1\r\n"),
         [](const PhoneBook& b) {
             EXPECT_EQ(b.settings.ownCountryCode, L"4");
             EXPECT_EQ(b.settings.extraModemCommands, L"X3");
             EXPECT_EQ(b.cardNames[0], L"Firma");
             EXPECT_EQ(b.lists[0].size(), 1u);
         }},
        {"a file that ends early keeps the defaults", "[WENDAL VERSION 2.2]\r\n2,0\r\n",
         [](const PhoneBook& b) {
             EXPECT_EQ(b.settings.comPort, 2);
             EXPECT_EQ(b.settings.internationalPrefix, L"00");
             EXPECT_EQ(b.settings.ownCountryCode, L"49");
             EXPECT_EQ(b.cardNames[0], L"Büro 1");
         }},
        {"a short settings line does not take the card names", File("2,0,0,\"\",0,\"00\",\"49\",12,\"\",\"\"", ""),
         [](const PhoneBook& b) {
             EXPECT_EQ(b.settings.forwardAfterDial, 0);
             EXPECT_EQ(b.cardNames[0], L"Firma");
             EXPECT_EQ(b.cardNames[3], L"Verein");
         }},
        {"numbers of hundreds of digits keep their defaults",
         File("12." + std::string(400, '0') + ",1,0,\"\",0,\"00\",\"49\",.2" + std::string(308, '0') + ",\"\",\"\",0",
              ""),
         [](const PhoneBook& b) {
             EXPECT_EQ(b.settings.comPort, 1);
             EXPECT_EQ(b.listFontSize, 12);
         }},
        {"an entry line with a number of hundreds of digits is skipped",
         File(kSettings, "1,\"A\",\"1\",1\r\n1." + std::string(400, '0') +
                             ",\"B\",\"2\",1\r\n"
                             "1,\"C\",\"3\",1" +
                             std::string(400, '1') + "\r\n1,\"D\",\"4\",1\r\n"),
         [](const PhoneBook& b) {
             ASSERT_EQ(b.lists[0].size(), 2u);
             EXPECT_EQ(b.lists[0][1].name, L"D");
         }},
        {"text in a settings number keeps its default", File("x,1,0,\"\",0,\"00\",\"49\",12,\"\",\"\",0", ""),
         [](const PhoneBook& b) { EXPECT_EQ(b.settings.comPort, 1); }},
        {"a superscript digit is no digit", File("2\xB2,1,0,\"\",0,\"00\",\"49\",12,\"\",\"\",0", ""),
         [](const PhoneBook& b) { EXPECT_EQ(b.settings.comPort, 1); }},
        {"zero flags -1 and 2 give 1 and 0", File(kSettings, "1,\"A\",\"1\",-1\r\n1,\"B\",\"2\",2\r\n"),
         [](const PhoneBook& b) {
             ASSERT_EQ(b.lists[0].size(), 2u);
             EXPECT_EQ(b.lists[0][0].zeroFlag, 1);
             EXPECT_EQ(b.lists[0][1].zeroFlag, 0);
         }},
        {"names and numbers are trimmed", File(kSettings, "2,\"  Meier \",\" 49 30 1 \",1\r\n"),
         [](const PhoneBook& b) {
             ASSERT_EQ(b.lists[1].size(), 1u);
             EXPECT_EQ(b.lists[1][0], MakeEntry(L"Meier", L"49 30 1", 1));
             EXPECT_EQ(b.lists[1][0].name, L"Meier");
         }},
        {"list number 0 ends the reading", File(kSettings, "1,\"A\",\"1\",1\r\n0,\"B\",\"2\",1\r\n1,\"C\",\"3\",1\r\n"),
         [](const PhoneBook& b) { EXPECT_EQ(b.lists[0].size(), 1u); }},
        {"unreadable entry lines are skipped",
         File(kSettings,
              "5,\"Fuenf\",\"1\",1\r\nx,\"Text\",\"1\",1\r\n1,\"Flag\",\"1\",ja\r\n1,\"Kurz\"\r\n-1,\"Minus\",\"1\","
              "1\r\n"
              "\r\n4,\"Gut\",\"1\",1\r\n"),
         [](const PhoneBook& b) {
             EXPECT_TRUE(b.lists[0].empty());
             ASSERT_EQ(b.lists[3].size(), 1u);
             EXPECT_EQ(b.lists[3][0].name, L"Gut");
         }},
        {"a header with blanks around it", File(kSettings, "1,\"A\",\"1\",1\r\n", "  [WENDAL VERSION 2.2] "),
         [](const PhoneBook& b) { EXPECT_EQ(b.lists[0].size(), 1u); }},
        {"the last line without its line break", File(kSettings, "1,\"A\",\"1\",0"),
         [](const PhoneBook& b) { EXPECT_EQ(b.lists[0], std::vector<Entry>{MakeEntry(L"A", L"1", 0)}); }},
        // A list box item ends at a NUL: the number and flag behind it would be lost at the next save.
        {"a NUL byte in a name is dropped", WithNul(File(kSettings, "1,\"Nu@ll\",\"222\",1\r\n")),
         [](const PhoneBook& b) { EXPECT_EQ(b.lists[0], std::vector<Entry>{MakeEntry(L"Null", L"222", 1)}); }},
        {"NUL bytes in settings, card names, numbers and flags are dropped",
         WithNul("[WENDAL VERSION 2.2]\r\n1,1,0,\"0@\",0,\"00\",\"4@9\",12,\"X@3\",\"2@2\",0\r\n"
                 "\"Fir@ma\"\r\n\"B\"\r\n\"C\"\r\n\"D\"\r\n2,\"A\",\"4@9 1\",@1\r\n"),
         [](const PhoneBook& b) {
             EXPECT_EQ(b.settings.outsideLinePrefix, L"0");
             EXPECT_EQ(b.settings.ownCountryCode, L"49");
             EXPECT_EQ(b.settings.extraModemCommands, L"X3");
             EXPECT_EQ(b.settings.forwardNumber, L"22");
             EXPECT_EQ(b.cardNames[0], L"Firma");
             EXPECT_EQ(b.lists[1], std::vector<Entry>{MakeEntry(L"A", L"49 1", 1)});
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.check(Parse(c.file).book);
    }
}

TEST(DataFileFormat, UnknownHeadersAreRefused) {
    for (const char* header : {"[wendal version 2.2]", "[WENDAL VERSION 2.1]", ""}) {
        EXPECT_FALSE(ParseDataFile(File(kSettings, "", header))) << header;
    }
    EXPECT_FALSE(ParseDataFile(""));
}

TEST(DataFileFormat, Version20EntriesGetTheZeroFlag) {
    const auto parsed = Parse(File(kSettings, "1,\"A\",\"49 1\"\r\n3,\"B\",\"41 2\"\r\n", "[WENDAL VERSION 2.0]"));
    EXPECT_TRUE(parsed.isV20);
    ASSERT_EQ(parsed.book.lists[0].size(), 1u);
    ASSERT_EQ(parsed.book.lists[2].size(), 1u);
    EXPECT_EQ(parsed.book.lists[0][0], MakeEntry(L"A", L"49 1", 1));
    EXPECT_EQ(parsed.book.lists[2][0], MakeEntry(L"B", L"41 2", 1));

    PhoneBook book = parsed.book;
    const std::string rewritten = FormatDataFile(book);
    EXPECT_EQ(rewritten.substr(0, 22), "[WENDAL VERSION 2.2]\r\n");
    EXPECT_NE(rewritten.find("1,\"A\",\"49 1\",1\r\n3,\"B\",\"41 2\",1\r\n"), std::string::npos);
}

TEST(DataFileFormat, DoubleQuotesAreWrittenAsApostrophes) {
    PhoneBook book;
    book.settings.outsideLinePrefix = L"\"0";
    book.settings.ownCountryCode = L"4\"9";
    book.settings.forwardNumber = L"2\"2";
    book.cardNames[1] = L"\"Chef\"";
    book.lists[0] = {MakeEntry(L"Der \"Boss\"", L"49 1\"", 1)};
    const std::string bytes = FormatDataFile(book);

    EXPECT_NE(bytes.find("1,1,0,\"'0\",0,\"00\",\"4'9\",12,\"\",\"2'2\",0\r\n"), std::string::npos) << bytes;
    EXPECT_NE(bytes.find("\"'Chef'\"\r\n"), std::string::npos);
    EXPECT_NE(bytes.find("1,\"Der 'Boss'\",\"49 1'\",1\r\n"), std::string::npos);
    // The settings change in memory; card names and entries keep their quotes until the next start.
    EXPECT_EQ(book.settings.outsideLinePrefix, L"'0");
    EXPECT_EQ(book.settings.ownCountryCode, L"4'9");
    EXPECT_EQ(book.cardNames[1], L"\"Chef\"");
    EXPECT_EQ(book.lists[0][0].name, L"Der \"Boss\"");
}

// A line ends at CR LF (or at LF alone, as an editor may leave it). A CR alone, as a hand edit
// may leave it in a value, ends no field and stays in no value; and no value brings a line break
// into a line of the file.
TEST(DataFileFormat, ALineBreakInAValueNeverSplitsItsLine) {
    const PhoneBook read = Parse(
                               "[WENDAL VERSION 2.2]\r\n1,1,0,\"\",0,\"0\r0\",\"49\",12,\"X\r3\",\"\",0\r\n"
                               "\"B\xFCro\r1\"\r\n\"Kunden\"\r\n\"C\"\r\n\"D\"\r\n1,\"Mei\rer\",\"49\r1\",1\r\n")
                               .book;
    EXPECT_EQ(read.settings.internationalPrefix, L"00");
    EXPECT_EQ(read.settings.ownCountryCode, L"49");
    EXPECT_EQ(read.settings.extraModemCommands, L"X3");
    EXPECT_EQ(read.cardNames, (std::array<std::wstring, kListCount>{L"Büro1", L"Kunden", L"C", L"D"}));
    EXPECT_EQ(read.lists[0], std::vector<Entry>{MakeEntry(L"Meier", L"491", 1)});

    PhoneBook typed;
    typed.settings.outsideLinePrefix = L"0\r\n";
    typed.settings.forwardNumber = L"2\n2";
    typed.cardNames[0] = L"Büro\r1";
    typed.cardNames[1] = L"Kun\r\nden";
    const PhoneBook written = Parse(FormatDataFile(typed)).book;
    EXPECT_EQ(written.settings.outsideLinePrefix, L"0");
    EXPECT_EQ(written.settings.forwardNumber, L"22");
    EXPECT_EQ(written.cardNames, (std::array<std::wstring, kListCount>{L"Büro1", L"Kunden", L"Privat 1", L"Privat 2"}));
}

TEST(DataFileFormat, FontSizeFormat) {
    const std::pair<double, const wchar_t*> cases[] = {
        {12, L"12"}, {9.75, L"9.75"}, {8.25, L"8.25"}, {10.0 + 2.0 / 3, L"10.6667"}};
    for (const auto& [size, text] : cases) EXPECT_EQ(FormatFontSize(size), text) << size;
}

// What the item layout finds its fields by (the blanks and code 1 behind the name, "~" and the
// flag at its end, the end of the item) cannot come from a value: after the list and a save
// every field stands where it stood in the file.
TEST(DataFileFormat, ValuesCannotMoveTheFieldsOfTheirEntry) {
    const std::string blanks(150, ' '), one = "\x01";
    const std::wstring wideBlanks(150, L' '), wideOne = L"\x01";
    struct Case {
        const char* what;
        std::string name, number;
        std::wstring storedName, storedNumber;
        int flag;
    };
    const Case cases[] = {
        {"the separator in a name", "Meier" + blanks + one + "0711", "49 30 1", L"Meier" + wideBlanks + L"0711",
         L"49 30 1", 1},
        {"the separator in a number", "Meier", "49" + blanks + one + "711", L"Meier", L"49" + wideBlanks + L"711", 0},
        {"the separator at the end of a name", "Meier" + blanks + one, "1", L"Meier", L"1", 1},
        {"code 1 alone", one + "Me" + one + "ier" + one, one + "1" + one, L"Meier", L"1", 0},
        // The end mark and the flag are found from the item's end.
        {"an end mark and flag in the values", "A~1", "12~1", L"A~1", L"12~1", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        PhoneBook book =
            Parse(File(kSettings, "1,\"" + c.name + "\",\"" + c.number + "\"," + std::to_string(c.flag) + "\r\n")).book;
        ASSERT_EQ(book.lists[0].size(), 1u);
        for (int save = 0; save < 2; ++save) {
            const std::wstring item = ItemText(book.lists[0][0]);
            EXPECT_EQ(TeilnehmerName(item), c.storedName) << "save " << save;
            EXPECT_EQ(TelefonNummer(item), c.storedNumber) << "save " << save;
            EXPECT_EQ(ZeroFlag(item), c.flag) << "save " << save;
            book = Parse(FormatDataFile(book)).book;
            ASSERT_EQ(book.lists[0].size(), 1u);
        }
    }
    // Typed into the entry dialog: a line break would split the entry's line in the file.
    const std::wstring typed =
        ItemText(MakeEntry(L"Meier\r\nEva", std::wstring(L"49\n1\0", 5) + wideBlanks + wideOne + L"2", 1));
    EXPECT_EQ(TeilnehmerName(typed), L"MeierEva");
    EXPECT_EQ(TelefonNummer(typed), L"491" + wideBlanks + L"2");
    EXPECT_EQ(ZeroFlag(typed), 1);
}
