#include "new-folder/core/Rules.h"
#include "new-folder/core/Texts.h"

#include <gtest/gtest.h>

#include <tuple>

namespace {

TEST(RulesTest, CountsWords) {
    const std::tuple<const wchar_t*, int, const wchar_t*> cases[] = {
        {L"", 0, L"0 W\u00F6rter"},
        {L"  ", 0, L"0 W\u00F6rter"},
        {L"eins", 1, L"1 Wort"},
        {L" eins  zwei\tdrei ", 3, L"3 W\u00F6rter"},
    };
    for (const auto& [text, words, shown] : cases) {
        EXPECT_EQ(name::CountWords(text), words) << text;
        EXPECT_EQ(name::WordsText(name::CountWords(text)), shown) << text;
    }
}

}  // namespace
