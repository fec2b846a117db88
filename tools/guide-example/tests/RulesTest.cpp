#include "new-folder/core/Rules.h"

#include <gtest/gtest.h>

namespace {

TEST(RulesTest, CountsWords) {
    const std::pair<const wchar_t*, int> cases[] = {
        {L"", 0},
        {L"  ", 0},
        {L"eins", 1},
        {L" eins  zwei\tdrei ", 3},
    };
    for (const auto& [text, words] : cases) EXPECT_EQ(name::CountWords(text), words) << text;
}

}  // namespace
