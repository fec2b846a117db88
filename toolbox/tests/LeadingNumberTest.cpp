#include "toolbox/core/LeadingNumber.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

using namespace toolbox;

namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

struct Syntax {
    const char* name;
    NumberSyntax syntax;
    std::vector<std::pair<std::wstring, double>> cases;
};

}  // namespace

TEST(LeadingNumber, EachSyntaxReadsWhatItNames) {
    const std::wstring manyNines(400, L'9');
    const Syntax syntaxes[] = {
        {"plain",
         {},
         {
             {L"", 0},
             {L"abc", 0},
             {L"12abc", 12},
             {L" \t-7.25x", -7.25},
             {L"+3", 3},
             {L"-", 0},
             {L"-x5", 0},
             {L"--5", 0},
             {L".5", 0.5},
             {L"5.", 5},
             {L".", 0},
             {L"0.1", 0.1},
             {L"007", 7},
             {L"1 2", 1},
             {L"- 5", 0},
             {L"\n5", 0},
             {L"1e3", 1},
             {L"&H1F", 0},
             {manyNines, kInfinity},
             {L"1\u06655", 1},  // only ASCII digits count: "٥" ends the number
             {L"\u00B3", 0},
             {L"2\u00B2", 2},
         }},
        {"whole digits", {.fraction = false}, {{L"3.9", 3}, {L"-5", -5}, {L".5", 0}, {L"12.", 12}}},
        {"with E",
         {.exponent = Exponent::kE},
         {
             {L"1e3", 1000},
             {L"1E+2", 100},
             {L"-2e-1", -0.2},
             {L".5e1", 5},
             {L"5.e1", 50},
             {L"1e", 1},  // a letter without digits is not read
             {L"1e+", 1},
             {L"1ex", 1},
             {L"e5", 0},
             {L"1d3", 1},
             {L"1e400", kInfinity},
             {L"-1e400", -kInfinity},
             {L"1e-400", 0},
         }},
        {"with E or D", {.exponent = Exponent::kEOrD}, {{L"1d3", 1000}, {L"1D-1", 0.1}, {L"1E1", 10}}},
        {"the old runtime's",
         kRuntimeNumberSyntax,
         {
             {L" 1 2", 12},
             {L"1\t2\n3", 123},
             {L"- 5", -5},
             {L"\n5", 5},
             {L"1\r2", 1},
             {L"2.5", 2.5},
             {L"9e99", 9e99},
             {L"1d2", 100},
             {L"&H1F", 31},
             {L"&h ff", 255},
             {L"&O17", 15},
             {L"&17", 15},
             {L"&8", 0},
             {L"&", 0},
             {L"&Hxyz", 0},
             {L"-&H10", 0},
             {L"&H1.5", 1},
             {L"1\u00e92", 1},
         }},
    };
    for (const auto& s : syntaxes)
        for (const auto& [text, value] : s.cases)
            EXPECT_EQ(LeadingNumber(text, s.syntax), value) << s.name << ": " << testing::PrintToString(text);
}

// Windows-1252 bytes: "²" (0xB2) and "é" (0xE9) end a number as any other character does.
TEST(LeadingNumber, NarrowTextsReadAsWideOnes) {
    const std::pair<const char*, double> cases[] = {
        {"12,5", 12}, {"\xB2", 0}, {"1\xB2", 1}, {"1\xE9 2", 1}, {"  -0.5", -0.5},
    };
    for (const auto& [text, value] : cases) EXPECT_EQ(LeadingNumber(text), value) << testing::PrintToString(text);
    EXPECT_EQ(LeadingNumber("&H1F", kRuntimeNumberSyntax), 31);
    EXPECT_EQ(LeadingNumber("1 2", kRuntimeNumberSyntax), 12);
}
