#include "context-menu-editor/core/QuoteTidying.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using namespace ruvon;

TEST(QuoteTidying, EveryPlaceholderEndsUpQuoted) {
    struct Case {
        const wchar_t* command;
        const wchar_t* tidied;
    };
    const Case cases[] = {
        {L"notepad.exe %1", L"notepad.exe \"%1\""},
        {L"notepad.exe \"   %1  \"", L"notepad.exe \"%1\""},
        {L"\"%1\"", L"\"%1\""},
        {L"%1", L"\"%1\""},
        {L"%1 /p", L"\"%1\" /p"},
        {L"x.exe %1 %1", L"x.exe \"%1\" \"%1\""},
        {L"x.exe /a:%1", L"x.exe /a:\"%1\""},
        {L"x.exe %1x", L"x.exe \"%1\"x"},
        {L"x.exe \" %1\" \"%1 \"", L"x.exe \"%1\" \"%1\""},
        // Only blanks between quote and placeholder are dropped; tabs are no blanks.
        {L"x.exe \"\t%1\"", L"x.exe \"\t%1\""},
        // Blanks after the placeholder go only when those before it went too.
        {L"x.exe \"a %1 \"", L"x.exe \"a %1 \""},
        // A placeholder inside a longer quoted segment stays as it is.
        {L"\"C:\\Program Files\\x.exe\" %1", L"\"C:\\Program Files\\x.exe\" \"%1\""},
        {L"copy \"%1\" \"%1.bak\"", L"copy \"%1\" \"%1.bak\""},
        {L"x.exe \"C:\\%1\\y\"", L"x.exe \"C:\\%1\\y\""},
        // A quote already behind the placeholder closes it; a quote left open is closed after it.
        {L"prog %1\"", L"prog \"%1\""},
        {L"prog %1\" /p", L"prog \"%1\" /p"},
        // A quote behind the placeholder that opens a quoted segment of its own is no stray one.
        {L"prog %1\" /p \"", L"prog \"%1\"\" /p \""},
        {L"prog %1\" /p \"\"", L"prog \"%1\" /p \"\""},
        {L"prog \"%1", L"prog \"%1\""},
        {L"prog \"%1 /p", L"prog \"%1\" /p"},
        {L"x.exe \"  %1", L"x.exe \"%1\""},
        {L"x.exe \"  %1  ", L"x.exe \"%1\"  "},
        {L"x.exe %2", L"x.exe %2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(std::wstring(c.command)));
        EXPECT_EQ(TidyQuotes(c.command), c.tidied);
    }
}

// Tidying adds quotes only in pairs, or one to close a quote left open: every command of up to
// seven characters from quotes, blanks, "%", "1" and a letter, and each one whose quotes were
// balanced keeps them balanced.
TEST(QuoteTidying, BalancedQuotesStayBalanced) {
    constexpr wchar_t kAlphabet[] = L"\" %1x";
    constexpr size_t kLetters = 5, kLongest = 7;
    auto quotes = [](const std::wstring& s) { return std::count(s.begin(), s.end(), L'"'); };
    std::wstring command;
    std::vector<size_t> digits;  // the command as digits in the alphabet, counted up
    while (digits.size() <= kLongest) {
        command.clear();
        for (size_t d : digits) command += kAlphabet[d];
        if (quotes(command) % 2 == 0) {
            const std::wstring tidied = TidyQuotes(command);
            ASSERT_EQ(quotes(tidied) % 2, 0)
                << testing::PrintToString(command) << " became " << testing::PrintToString(tidied);
        }
        size_t k = 0;
        for (; k < digits.size() && ++digits[k] == kLetters; ++k) digits[k] = 0;
        if (k == digits.size()) digits.push_back(0);
    }
}

TEST(QuoteTidying, InfTextDoublesEveryQuote) {
    EXPECT_EQ(InfQuoted(L"notepad.exe \"%1\""), L"notepad.exe \"\"%1\"\"");
    EXPECT_EQ(InfQuoted(L"\"C:\\Program Files\\x.exe\" \"%1\""), L"\"\"C:\\Program Files\\x.exe\"\" \"\"%1\"\"");
    EXPECT_EQ(InfQuoted(L"plain"), L"plain");
}
