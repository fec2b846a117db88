#include "msdos-sys-options/core/ZuzzoBatch.h"

#include <gtest/gtest.h>

using namespace vortel;

TEST(ZuzzoBatch, ElevenLinesAndTheCallLine) {
    EXPECT_EQ(ZuzzoBatchText(),
              "@echo off\r\n"
              "REM Windows 95-Zuzzo-Starterdatei\r\n"
              "REM (generiert von Vortel V1.1a)\r\n"
              "cls\r\n"
              "echo Windows 95-GUI startet in 5 Sekunden ...\r\n"
              "echo.\r\n"
              "choice /t:n,3 Start abbrechen \x07\r\n"
              "if not errorlevel == 2 goto ZUZZODONE\r\n"
              "%winbootdir%\\win\r\n"
              "%winbootdir%\\command\\mode co80\r\n"
              ":ZUZZODONE\r\n");
    EXPECT_EQ(ZuzzoCallLine(), "CALL C:\\WINZUZZO.BAT ***VORTEL_VERSION_2_0***");
}

TEST(ZuzzoBatch, StartFileHoldsTheCallLine) {
    const struct {
        const char* autoexec;
        bool contains;
    } cases[] = {
        {"", false},
        {"@echo off\r\nCALL C:\\WINZUZZO.BAT ***VORTEL_VERSION_2_0***\r\n", true},
        {"@echo off\r\n   call c:\\winzuzzo.bat ***vortel_version_2_0***", true},
        {"CALL C:\\WINZUZZO.BAT ***VORTEL_VERSION_2_0*** rem mine\r\n", false},
        {"CALL C:\\WINZUZZO.BAT\r\n", false},
        {"\tCALL C:\\WINZUZZO.BAT ***VORTEL_VERSION_2_0***\r\n", false},
        {"@echo off\r\n\x1A\r\nCALL C:\\WINZUZZO.BAT ***VORTEL_VERSION_2_0***\r\n", false},  // never read
        {"CALL C:\\WINZUZZO.BAT ***VORTEL_VERSION_2_0***\r\n\x1A", true},
    };
    for (const auto& c : cases) EXPECT_EQ(AutoexecContainsZuzzo(c.autoexec), c.contains) << c.autoexec;
}

TEST(ZuzzoBatch, PlantingRemovesEveryCallLineAndKeepsTheRest) {
    const std::string call = "CALL C:\\WINZUZZO.BAT ***VORTEL_VERSION_2_0***\r\n";
    const std::string others = "@echo off  \r\n  SET PATH=C:\\DOS\r\n\r\nrem \xE4\r\n";
    const std::string mixed =
        "@echo off  \r\n call c:\\winzuzzo.bat ***vortel_version_2_0***  \r\n"
        "  SET PATH=C:\\DOS\r\n\r\nrem \xE4\r\n" +
        call;
    const std::string commented = "CALL C:\\WINZUZZO.BAT ***VORTEL_VERSION_2_0*** ;mine\r\n";
    const struct {
        std::string before;
        bool plant;
        std::string after;
    } cases[] = {
        {mixed, false, others},
        {mixed, true, others + call},
        {others + call, true, others + call},  // saved twice: still one call line
        {"", true, call},                      // no start file yet
        {"", false, ""},
        {commented, false, commented},  // a call line with more behind it is no call line
        {commented, true, commented + call},
        {"@echo off", true, "@echo off\r\n" + call},
        // The command interpreter stops at an end-of-file mark: the call goes before it.
        {"@echo off\r\n\x1A", true, "@echo off\r\n" + call + "\x1A"},
        {"@echo off\x1A", true, "@echo off\r\n" + call + "\x1A"},
        {"@echo off\r\n" + call + "\x1A", false, "@echo off\r\n\x1A"},
        {"\x1A", true, call + "\x1A"},
        {"@echo off\r\n\x1A\x1A  tail\r\n", true, "@echo off\r\n" + call + "\x1A\x1A  tail\r\n"},
        // A call planted behind the mark by mistake goes; what else lies there stays.
        {"@echo off\r\n\x1A\r\n" + call, true, "@echo off\r\n" + call + "\x1A\r\n"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PlantZuzzoIntoAutoexec(c.before, c.plant), c.after) << c.before << " plant " << c.plant;
}
