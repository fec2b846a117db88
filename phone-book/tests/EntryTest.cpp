#include "phone-book/core/Entry.h"

#include <gtest/gtest.h>

using namespace wendal;

TEST(Entry, ItemLayout) {
    const Entry entry = MakeEntry(L"  Meier, Eva ", L" 49 30 1 ", 1);
    EXPECT_EQ(entry, (Entry{L"Meier, Eva", L"49 30 1", 1}));
    const std::wstring item = ItemText(entry);
    EXPECT_EQ(item, L"Meier, Eva" + std::wstring(150, L' ') +
                        L"\x01"
                        L"49 30 1~1");
    EXPECT_EQ(TeilnehmerName(item), L"Meier, Eva");
    EXPECT_EQ(TelefonNummerMitZeroFlag(item), L"49 30 1~1");
    EXPECT_EQ(TelefonNummer(item), L"49 30 1");
    EXPECT_EQ(ZeroFlag(item), 1);
    EXPECT_EQ(ZeroFlag(ItemText(MakeEntry(L"A", L"1", 0))), 0);
}
