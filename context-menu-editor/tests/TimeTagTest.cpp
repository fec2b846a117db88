#include "context-menu-editor/core/TimeTag.h"

#include <gtest/gtest.h>

using namespace ruvon;

TEST(TimeTag, SixFieldsCountedDownFrom255) {
    struct Case {
        LocalTime time;
        const wchar_t* tag;
    };
    const Case cases[] = {
        {{1997, 12, 15, 14, 23, 45}, L"[F0F39EF1E8D2]"},
        {{2000, 1, 1, 0, 0, 0}, L"[FEFEFFFFFFFF]"},
        {{1999, 12, 31, 23, 59, 59}, L"[E0F39CE8C4C4]"},
        {{2026, 6, 9, 9, 5, 7}, L"[F6F9E5F6FAF8]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(std::wstring(c.tag)));
        EXPECT_EQ(MakeTimeTag(c.time), c.tag);
    }
}
