#include "context-menu-editor/core/InfScript.h"

#include <gtest/gtest.h>

using namespace ruvon;

namespace {

InfScript Script(const wchar_t* object, const wchar_t* command, bool wrapper = false) {
    return {L"Mit &Notepad \u00F6ffnen", command, object, L"KURZNAME.INF", L"[F0F39EF1E8D2]", wrapper};
}

// The lines every script shares, with the object's and the command's lines given.
std::string Expected(const std::string& object, const std::string& commandLine, bool wrapper) {
    const std::string companion = wrapper ? "Quenzil.exe\r\n" : "";
    return "[version]\r\n"
           "signature = \"$CHICAGO$\"\r\n"
           "\r\n"
           "[SourceDisksNames]\r\n"
           "55 = \"Mit &Notepad \xF6"
           "ffnen\",\"\",1\r\n"
           "\r\n"
           "[SourceDisksFiles]\r\n"
           "KURZNAME.INF\r\n" +
           companion +
           "\r\n"
           "[Me.CopyFiles.Inf]\r\n"
           "KURZNAME.INF\r\n" +
           companion +
           "\r\n"
           "[Strings]\r\n"
           "UninstFile = KURZNAME.INF\r\n"
           "Object = \"" +
           object +
           "\"\r\n"
           "MenuCaption = \"Mit &Notepad \xF6"
           "ffnen\"\r\n"
           "RegBranch = \"BF's Ruvon: Mit &Notepad \xF6"
           "ffnen [F0F39EF1E8D2]\"\r\n"
           "\r\n"
           "[DefaultInstall]\r\n"
           "AddReg = Me.AddReg\r\n"
           "CopyFiles = Me.CopyFiles.Inf\r\n"
           "\r\n"
           "[DefaultUninstall]\r\n"
           "DelReg = Me.AddReg\r\n"
           "DelFiles = Me.CopyFiles.Inf\r\n"
           "\r\n"
           "[DestinationDirs]\r\n"
           "Me.CopyFiles.Inf = 17\r\n"
           "\r\n"
           "[Me.AddReg]\r\n"
           "HKCR,\"%Object%\"\\shell\\\"%RegBranch%\",,,\"%MenuCaption%\"\r\n"
           "HKCR,\"%Object%\"\\shell\\\"%RegBranch%\"\\command,,,\"" +
           commandLine +
           "\"\r\n"
           "HKLM,Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\\"%RegBranch%\",DisplayName,,\"%MenuCaption% "
           "(Entfernen)\"\r\n"
           "HKLM,Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\\"%RegBranch%\",UninstallString,,"
           "\"RunDll setupx.dll,InstallHinfSection DefaultUninstall 132 %17%\\%UninstFile%\"\r\n";
}

}  // namespace

TEST(InfScript, WholeFileForEachKindOfObject) {
    struct Case {
        InfScript script;
        std::string object, commandLine;
    };
    const Case cases[] = {
        {Script(L"txtfile", L"notepad.exe \"%1\""), "txtfile", "notepad.exe \"\"%1\"\""},
        {Script(L"DRIVE", L"notepad.exe \"%1\""), "DRIVE", "notepad.exe \"\"%1\"\""},
        {Script(L"FOLDER", L"command.com /C dir \"%1\""), "FOLDER", "command.com /C dir \"\"%1\"\""},
        {Script(L"*", L"notepad.exe \"%1\""), "*", "notepad.exe \"\"%1\"\""},
        {Script(L"*", L"notepad.exe \"%1\"", true), "*", "%17%\\Quenzil.exe \"\"%1\"\" /* \xA7 notepad.exe \"\"%1\"\""},
        {Script(L"txtfile", L"\"C:\\Program Files\\x.exe\" \"%1\""), "txtfile",
         "\"\"C:\\Program Files\\x.exe\"\" \"\"%1\"\""},
        {Script(L"txtfile", L"notepad.exe"), "txtfile", "notepad.exe"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.commandLine);
        const std::string bytes = InfFileBytes(c.script);
        EXPECT_EQ(bytes, Expected(c.object, c.commandLine, c.script.wrapper));
        EXPECT_EQ(InfLines(c.script).size(), c.script.wrapper ? 36u : 34u);
    }
}

TEST(InfScript, QuotesInTheEntryTextAreDoubled) {
    InfScript script = Script(L"DRIVE", L"x.exe \"%1\"");
    script.entryText = L"Sag \"&Hallo\"";
    const auto lines = InfLines(script);
    EXPECT_EQ(lines[4], L"55 = \"Sag \"\"&Hallo\"\"\",\"\",1");
    EXPECT_EQ(lines[15], L"MenuCaption = \"Sag \"\"&Hallo\"\"\"");
    EXPECT_EQ(lines[16], L"RegBranch = \"BF's Ruvon: Sag \"\"&Hallo\"\" [F0F39EF1E8D2]\"");
}

// A line of the script never breaks: each line break of a value (CR LF, CR or LF) is written as
// one blank, and the script keeps its lines.
TEST(InfScript, ALineBreakInAValueBecomesABlank) {
    struct Case {
        InfScript script;
        std::string object, commandLine;
    };
    auto script = [](const wchar_t* entryText, const wchar_t* object, const wchar_t* command, bool wrapper) {
        InfScript s = Script(object, command, wrapper);
        s.entryText = entryText;
        return s;
    };
    const Case cases[] = {
        {script(L"Mit\r\n&Notepad \u00F6ffnen", L"txtfile", L"notepad.exe\r\n\"%1\"", false), "txtfile",
         "notepad.exe \"\"%1\"\""},
        {script(L"Mit\r&Notepad \u00F6ffnen", L"txt\nfile", L"x.exe\n\n\"%1\"\r", false), "txt file",
         "x.exe  \"\"%1\"\" "},
        {script(L"Mit\n&Notepad \u00F6ffnen", L"*", L"notepad.exe\r\n\"%1\"", true), "*",
         "%17%\\Quenzil.exe \"\"%1\"\" /* \xA7 notepad.exe \"\"%1\"\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.commandLine);
        EXPECT_EQ(InfFileBytes(c.script), Expected(c.object, c.commandLine, c.script.wrapper));
        for (const std::wstring& line : InfLines(c.script))
            EXPECT_EQ(line.find_first_of(L"\r\n"), std::wstring::npos) << testing::PrintToString(line);
    }
}
