#include "context-menu-editor/core/CompanionCommand.h"

#include <gtest/gtest.h>

using namespace ruvon;

TEST(CompanionCommand, ObjectPathAndCommandFromTheVerb) {
    const auto call =
        ParseCompanionArgs(L"\"C:\\Eigene Dateien\\a b.txt\" /* \u00A7 notepad.exe \"C:\\Eigene Dateien\\a b.txt\"");
    ASSERT_TRUE(call);
    EXPECT_EQ(call->objectPath, L"C:\\Eigene Dateien\\a b.txt");
    EXPECT_EQ(call->command, L"notepad.exe \"C:\\Eigene Dateien\\a b.txt\"");
    // A command may hold the separator's characters itself.
    EXPECT_EQ(ParseCompanionArgs(L"\"x\" /* \u00A7 a.exe /* \u00A7 b")->command, L"a.exe /* \u00A7 b");
    EXPECT_FALSE(ParseCompanionArgs(L"\"C:\\a.txt\" notepad.exe"));
    EXPECT_FALSE(ParseCompanionArgs(L"\"C:\\a.txt\" /* \u00A7    "));
}

TEST(CompanionCommand, ProgramAndParameters) {
    struct Case {
        const wchar_t* command;
        const wchar_t* program;
        const wchar_t* parameters;
    };
    const Case cases[] = {
        {L"notepad.exe \"C:\\a b.txt\"", L"notepad.exe", L"\"C:\\a b.txt\""},
        {L"\"C:\\Program Files\\x.exe\"  \"C:\\a.txt\" /p", L"C:\\Program Files\\x.exe", L"\"C:\\a.txt\" /p"},
        {L"calc", L"calc", L""},
        {L"\"C:\\x y\\unclosed", L"C:\\x y\\unclosed", L""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(std::wstring(c.command)));
        const ProgramCall call = SplitProgram(c.command);
        EXPECT_EQ(call.program, c.program);
        EXPECT_EQ(call.parameters, c.parameters);
    }
}

TEST(CompanionCommand, WorkingFolderIsTheObjectsFolder) {
    EXPECT_EQ(WorkingFolderOf(L"C:\\Daten\\a.txt"), L"C:\\Daten");
    EXPECT_EQ(WorkingFolderOf(L"C:\\a.txt"), L"C:\\");
    EXPECT_EQ(WorkingFolderOf(L"C:\\"), L"C:\\");
    EXPECT_EQ(WorkingFolderOf(L"C:\\Daten\\Ordner\\"), L"C:\\Daten");
}
