#include "msdos-sys-options/core/MsdosIni.h"

#include <gtest/gtest.h>

using namespace vortel;

TEST(MsdosIni, ReadsTheFirstMatchingLineOfTheSection) {
    struct Case {
        const char* file;
        const char* key;
        const char* value;
    };
    const Case cases[] = {
        {"[Options]\r\nBootGUI=0\r\n", "BootGUI", "0"},
        {"[options]\r\nbootgui=0\r\n", "BootGUI", "0"},             // case of section and key
        {"  [Options]  \r\n   BootGUI=  1  \r\n", "BootGUI", "1"},  // blanks around lines and value
        {"[Options]\r\nBootMenuDelay=15 ; comment\r\n", "BootMenuDelay", "15 ; comment"},
        {"[Options]\r\nBootGUI=\r\n", "BootGUI", ""},
        {"[Options]\r\nBootGUI=0\r\nBootGUI=1\r\n", "BootGUI", "0"},
        {"[Options]\r\nBootGUI=a=b\r\n", "BootGUI", "a=b"},
        {"[Options]\r\n;BootGUI=0\r\n", "BootGUI", ""},  // commented out
        {"[Options]\r\n   ;BootGUI=0\r\nBootGUI=1", "BootGUI", "1"},
        {";[Options]\r\nBootGUI=0\r\n", "BootGUI", ""},  // commented header
        {"[Options]\r\nBootGUIx=1\r\n", "BootGUI", ""},
        {"[Options]\r\nBootGUI =1\r\n", "BootGUI", ""},           // blank before "="
        {"[Options]\r\n\tBootGUI=0\r\n", "BootGUI", ""},          // tabs are no blanks
        {"BootGUI=0\r\n[Options]\r\nLogo=1\r\n", "BootGUI", ""},  // before the section
        {"[Options]\r\nLogo=1\r\n[Other]\r\nBootGUI=0\r\n", "BootGUI", ""},
        {"[Paths]\r\nBootGUI=0\r\n", "BootGUI", ""},
        {"[Options]\rBootGUI=0", "BootGUI", "0"},  // CR alone ends a line
        {"[Options]\nBootGUI=0", "BootGUI", ""},   // LF alone does not
        {"", "BootGUI", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(GetIniEntry(c.file, "Options", c.key), c.value) << "file: " << c.file;
}

TEST(MsdosIni, WritesTheKeyDirectlyUnderTheHeaderAndOnlyOnce) {
    const std::string before =
        "  [Paths]  \r\n"
        "WinDir=C:\\WINDOWS  \r\n"
        "[OPTIONS]\r\n"
        "  Logo=0\r\n"
        "BootGUI=1  \r\n"
        "  ;comment  \r\n"
        "logo=1\r\n"
        "  [Other]  \r\n"
        "  Logo=1  ";
    const std::string after =
        "  [Paths]  \r\n"
        "WinDir=C:\\WINDOWS  \r\n"
        "[OPTIONS]\r\n"
        "Logo=0\r\n"
        "BootGUI=1\r\n"
        ";comment\r\n"
        "[Other]\r\n"
        "  Logo=1  \r\n";
    EXPECT_EQ(SetIniEntry(before, "Options", "Logo", "0"), after);
}

TEST(MsdosIni, AppendsAMissingSectionAndInsertsUnderItLater) {
    std::string text = SetIniEntry("[Paths]\r\nWinDir=C:\\WINDOWS", "Options", "BootKeys", "1");
    EXPECT_EQ(text, "[Paths]\r\nWinDir=C:\\WINDOWS\r\n[Options]\r\nBootKeys=1\r\n");
    text = SetIniEntry(text, "Options", "BootMenu", "0");
    EXPECT_EQ(text, "[Paths]\r\nWinDir=C:\\WINDOWS\r\n[Options]\r\nBootMenu=0\r\nBootKeys=1\r\n");
    EXPECT_EQ(SetIniEntry("", "Options", "Logo", "1"), "[Options]\r\nLogo=1\r\n");
}

TEST(MsdosIni, KeepsOtherBytesAsTheyAre) {
    // Windows-1252 text and a lone LF belong to their lines; a commented header is no header.
    const std::string before = ";[Options] gr\xFC\xDF\r\na\nb\r\n[Options]\r\nx=\xE4\r\n";
    EXPECT_EQ(SetIniEntry(before, "Options", "Logo", "1"),
              ";[Options] gr\xFC\xDF\r\na\nb\r\n[Options]\r\nLogo=1\r\nx=\xE4\r\n");
}
