#include "batch-renamer/core/NameBuilder.h"

#include <gtest/gtest.h>

using namespace pilko;

namespace {

struct NameCase {
    const wchar_t* mask;
    const wchar_t* nameOnly;
    const wchar_t* type;
    int64_t position;
    NameRules rules;
    const wchar_t* expected;
};

NameRules Counter(int64_t start, int64_t step, const wchar_t* pad = L"", int digits = 1) {
    NameRules r;
    r.counterStart = start;
    r.counterStep = step;
    r.padChar = pad;
    r.digits = digits;
    return r;
}
NameRules Case(int mode) {
    NameRules r;
    r.caseMode = mode;
    return r;
}
NameRules Replace(const wchar_t* search, const wchar_t* replace) {
    NameRules r;
    r.search = search;
    r.replace = replace;
    return r;
}

}  // namespace

TEST(NameBuilder, Table) {
    const NameCase cases[] = {
        // keywords and case modes
        {L"[Name][Typ]", L"Bericht", L"doc", 1, {}, L"Bericht.doc"},
        {L"[Name][Typ]", L"Bericht", L"doc", 1, Case(kAllUpper), L"BERICHT.DOC"},
        {L"[Name][Typ]", L"mein BERICHT", L"DOC", 1, Case(kInitialUpper), L"Mein bericht.doc"},
        {L"x[Name][Typ]", L"Ärger", L"TXT", 1, Case(kAllLower), L"xärger.txt"},
        {L"[Name][Typ]", L"straße", L"txt", 1, Case(kAllUpper), L"STRAßE.TXT"},
        {L"[Name][Typ]", L"LIESMICH", L"", 1, {}, L"LIESMICH."},
        {L"[Name][Typ]", L"", L"profile", 1, {}, L".profile"},
        // counter, step, pad characters
        {L"Bild[ZAHL][Typ]", L"x", L"jpg", 1, Counter(1, 1, L"0", 2), L"Bild01.jpg"},
        {L"Bild[ZAHL][Typ]", L"x", L"jpg", 10, Counter(1, 1, L"0", 2), L"Bild10.jpg"},
        {L"Bild[ZAHL][Typ]", L"x", L"jpg", 1, Counter(1, 1, L"", 2), L"Bild1.jpg"},
        {L"Bild[ZAHL][Typ]", L"x", L"jpg", 1, Counter(1, 1, L" ", 2), L"Bild 1.jpg"},
        {L"[ZAHL]", L"x", L"", 3, Counter(1, 1, L"_", 5), L"____3"},
        {L"[ZAHL]", L"x", L"", 2, Counter(5, 10), L"15"},
        {L"[ZAHL]", L"x", L"", 3, Counter(5, 10), L"25"},
        {L"[ZAHL]", L"x", L"", 3, Counter(7, 0), L"7"},
        // 64-bit counter arithmetic
        {L"[ZAHL]", L"x", L"", 30000, Counter(99999999, 99999), L"3099870000"},
        // ranges and counts on abcdef
        {L"[3-5]", L"abcdef", L"", 1, {}, L"cde"},
        {L"[5-]", L"abcdef", L"", 1, {}, L"ef"},
        {L"[9-]", L"abcdef", L"", 1, {}, L""},
        {L"[2]", L"abcdef", L"", 1, {}, L"b"},
        {L"[2,3]", L"abcdef", L"", 1, {}, L"bcd"},
        {L"[5,9]", L"abcdef", L"", 1, {}, L"ef"},
        {L"[3,0]", L"abcdef", L"", 1, {}, L""},
        {L"[R1-3]", L"abcdef", L"", 1, {}, L"def"},
        {L"[R2-3]", L"abcdef", L"", 1, {}, L"de"},
        {L"[R2-]", L"abcdef", L"", 1, {}, L"abcde"},
        {L"[R5-9]", L"abcdef", L"", 1, {}, L"ab"},
        {L"[R9-]", L"abcdef", L"", 1, {}, L""},
        {L"[R1]", L"abcdef", L"", 1, {}, L"f"},
        {L"[R2,3]", L"abcdef", L"", 1, {}, L"cde"},
        {L"[R5,9]", L"abcdef", L"", 1, {}, L"ab"},
        {L"[R9]", L"abcdef", L"", 1, {}, L""},
        // search and replace: name without extension only, any case, never searched again
        {L"[Name]", L"banana", L"", 1, Replace(L"a", L"aa"), L"baanaanaa"},
        {L"[Name]", L"banana", L"", 1, Replace(L"AN", L"-"), L"b--a"},
        {L"[Name]", L"banana", L"", 1, Replace(L"an", L""), L"ba"},
        {L"[Name][Typ]", L"report", L"txt", 1, Replace(L"txt", L"doc"), L"report.txt"},
        {L"t[Name]t", L"a", L"", 1, Replace(L"t", L"X"), L"tat"},
        {L"[1-3]", L"Brief", L"", 1, Replace(L"Br", L"x"), L"xie"},
        {L"[Name]", L"a", L"", 1, Replace(L"a", L"b\\c"), L"b\\c"},
    };
    for (const NameCase& c : cases) {
        SCOPED_TRACE(testing::PrintToString(std::wstring(c.mask) + L" on " + c.nameOnly));
        const MaskParse mask = TranslateMaske(c.mask);
        ASSERT_TRUE(mask.ok);
        EXPECT_EQ(BuildNewName(mask.tokens, c.nameOnly, c.type, c.position, c.rules), c.expected);
    }
}

TEST(NameBuilder, DigitChoicesFollowTheLastCounter) {
    EXPECT_EQ(MinDigits(10, 1, 1), 2);
    EXPECT_EQ(MinDigits(9, 1, 1), 1);
    EXPECT_EQ(MinDigits(0, 1, 1), 1);  // empty list: the start minus one step
    EXPECT_EQ(MinDigits(3, 5, 10), 2);
    EXPECT_EQ(MinDigits(32767, 99999999, 99999), 10);
    EXPECT_EQ(DigitChoices(2).front(), L"2");
    EXPECT_EQ(DigitChoices(2).back(), L"12");
    EXPECT_EQ(DigitChoices(2).size(), 11u);
}

TEST(NameBuilder, LeadingNumberOfCounterBoxes) {
    const std::pair<const wchar_t*, int64_t> cases[] = {
        {L"12", 12}, {L"", 0},    {L"abc", 0}, {L"12abc", 12},          {L" 7", 7},
        {L"-5", 5},  {L"3.9", 3}, {L"007", 7}, {L"99999999", 99999999},
    };
    for (const auto& [text, value] : cases)
        EXPECT_EQ(LeadingNumber(text), value) << testing::PrintToString(std::wstring(text));
}

TEST(NameBuilder, PadCharacterOfEachChoice) {
    const struct Case {
        int choice;
        const wchar_t* pad;
    } cases[] = {{0, L""}, {1, L"0"}, {2, L" "}, {3, L"_"}, {-1, L""}, {4, L""}};
    for (const Case& c : cases) EXPECT_EQ(PadCharOf(c.choice), c.pad) << "choice " << c.choice;
}

TEST(NameBuilder, CounterBoxesTakeDigitsAndBackspaceOnly) {
    const struct Case {
        const char* key;
        int code;
        bool taken;
    } cases[] = {
        {"0", L'0', true},
        {"5", L'5', true},
        {"9", L'9', true},
        {"Backspace", 8, true},
        {"/", L'/', false},
        {":", L':', false},
        {"a", L'a', false},
        {"-", L'-', false},
        {"blank", L' ', false},
        {"Enter", 13, false},
        {"nothing", 0, false},
        {"Ctrl+C", 3, false},
        {"Ctrl+V", 22, false},
        {"Ctrl+X", 24, false},
        {"Delete", 127, false},
        {"superscript two", 0xB2, false},
        {"Arabic-Indic three", 0x0663, false},
    };
    for (const Case& c : cases) EXPECT_EQ(CounterBoxTakes(c.code), c.taken) << c.key;
    int takenCount = 0;
    for (int code = 0; code <= 0xFFFF; ++code) takenCount += CounterBoxTakes(code) ? 1 : 0;
    EXPECT_EQ(takenCount, 11);
}
