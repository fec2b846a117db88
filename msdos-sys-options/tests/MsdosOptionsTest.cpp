#include "msdos-sys-options/core/MsdosOptions.h"
#include "msdos-sys-options/core/OptionValue.h"
#include "msdos-sys-options/tests/WorkedExample.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace vortel;
using namespace vortel::testing;

TEST(OptionTable, RangesDefaultsAndNames) {
    EXPECT_EQ(EntryName(kBootMenuDefault), "BootMenuDefault");
    EXPECT_EQ(DefVal(kBootMenuDefault), 1);
    EXPECT_EQ(MinVal(kBootMenuDefault), 1);
    EXPECT_EQ(MaxVal(kBootMenuDefault), 8);
    EXPECT_EQ(DefVal(kBootMenuDelay), 30);
    EXPECT_EQ(MaxVal(kBootMenuDelay), 99);
    EXPECT_EQ(MaxVal(kDoubleBuffer), 2);
    EXPECT_EQ(DefaultOptionValues(), (OptionValues{1, 0, 1, 0, 1, 0, 1, 0, 1, 1, 1, 1, 1, 2, 30, 0}));
    EXPECT_THROW(DefVal(16), std::out_of_range);
    EXPECT_THROW(EntryName(-1), std::out_of_range);
}

TEST(MsdosOptions, ValueOfALineOrItsDefault) {
    struct Case {
        int index;
        const char* line;  // under [Options]; nullptr: no line
        int value;
    };
    const Case cases[] = {
        {kBootMenuDelay, "BootMenuDelay=15 ; comment", 15},  // first four characters only
        {kBootMenuDelay, "BootMenuDelay=15", 15},
        {kBootDelay, "BootDelay=1234", 2},  // out of range: default
        {kBootDelay, "BootDelay=123", 2},
        {kBootDelay, "BootDelay=-1", 2},
        {kBootDelay, "BootDelay=", 2},  // empty: default
        {kBootDelay, "BootDelay=007", 7},
        {kBootDelay, "BootDelay=1 2", 12},  // blanks inside are skipped
        {kBootDelay, "BootDelay=2.5", 2},   // a half goes to the even number
        {kBootDelay, "BootDelay=3.5", 4},
        {kBootDelay, "BootDelay=1e1", 10},
        {kBootDelay, "BootDelay=&H1F", 31},
        {kBootDelay, "BootDelay=9e99", 2},
        {kBootDelay, nullptr, 2},
        {kBootGUI, "BootGUI=yes", 0},  // a word reads as 0
        {kBootGUI, "BootGUI=1x", 1},
        {kBootGUI, "BootGUI=2", 1},
        {kBootGUI, "bootgui=0", 0},
        {kBootGUI, ";BootGUI=0", 1},
        {kBootGUI, "   BootGUI=0", 0},
        {kBootMenuDefault, "BootMenuDefault=0", 1},  // below its minimum
        {kBootMenuDefault, "BootMenuDefault=8", 8},
        {kBootMenuDefault, "BootMenuDefault=9", 1},
        {kDoubleBuffer, "DoubleBuffer=2", 2},
        {kDoubleBuffer, "DoubleBuffer=3", 0},
        {kBootFailSafe, "BootFailSafe=1", 1},
    };
    for (const auto& c : cases) {
        const std::string file =
            "[Paths]\r\nWinDir=C:\\WINDOWS\r\n[options]\r\n" + std::string(c.line ? c.line : ";nothing") + "\r\n";
        EXPECT_EQ(ReadOptionValues(file)[c.index], c.value) << (c.line ? c.line : "no line");
    }
    EXPECT_EQ(ReadOptionValues("[Paths]\r\nBootGUI=0\r\n"), DefaultOptionValues());
}

TEST(MsdosOptions, DelayFieldLeftInRange) {
    EXPECT_TRUE(DelayTextInRange(kBootDelay, ""));  // an empty field counts as 0
    EXPECT_TRUE(DelayTextInRange(kBootDelay, "99"));
    EXPECT_TRUE(DelayTextInRange(kBootMenuDelay, "0099999"));  // first four characters
    EXPECT_FALSE(DelayTextInRange(kBootDelay, "150"));
    EXPECT_FALSE(DelayTextInRange(kBootMenuDelay, "100"));
}

TEST(MsdosOptions, SaveWritesTheKeysInReverseTableOrder) {
    OptionTexts texts{"1", "1", "3", "1", "1", "0", "0", "0", "1", "1", "0", "1", "1", "", "045", "1"};
    EXPECT_EQ(WriteOptionTexts(kWorkedExampleBefore, texts), kWorkedExampleAfter);
    // BootFailSafe is never written, ticked or not.
    texts[kBootFailSafe] = "1";
    EXPECT_EQ(WriteOptionTexts(kWorkedExampleBefore, texts), kWorkedExampleAfter);
    // What was written reads back; the empty delay as its default.
    const OptionValues back = ReadOptionValues(kWorkedExampleAfter);
    EXPECT_EQ(back, (OptionValues{1, 1, 3, 1, 1, 1, 0, 0, 1, 1, 0, 1, 1, 2, 45, 1}));
}

TEST(MsdosOptions, DelayTextsKeepOnlyTheirDigits) {
    OptionTexts texts{"1", "0", "1", "0", "1", "0", "1", "0", "1", "1", "1", "1", "1", "1\r\n[X]", " 3a0", "0"};
    const std::string text = WriteOptionTexts("", texts);
    EXPECT_NE(text.find("\r\nBootDelay=1\r\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\r\nBootMenuDelay=30\r\n"), std::string::npos) << text;
    EXPECT_EQ(text.find("[X]"), std::string::npos) << text;
}

TEST(MsdosOptions, HostDriveAndKernelFiles) {
    EXPECT_EQ(HostWinBootDrive("[Paths]\r\nHostWinBootDrv=d\r\n"), 'D');
    EXPECT_EQ(HostWinBootDrive("[paths]\r\n  hostwinbootdrv= e: \r\n"), 'E');
    EXPECT_EQ(HostWinBootDrive("[Paths]\r\nHostWinBootDrv=\r\n"), 0);
    EXPECT_EQ(HostWinBootDrive("[Options]\r\nHostWinBootDrv=D\r\n"), 0);
    EXPECT_TRUE(IsTextFile("[Paths]\r\n"));
    EXPECT_FALSE(IsTextFile(std::string("MZ\x90\0\x03", 5)));
}
