#include "exchange-programming/core/CommandLine.h"
#include "exchange-programming/core/Texts.h"

#include <gtest/gtest.h>

using namespace telvix;

namespace {

TEST(CommandLine, WordsNamesAndNumbers) {
    std::array<std::wstring, 11> names = {L"", L"1", L"2", L"Nebenstelle", L"4", L"5", L"6", L"7", L"8", L"9", L"3"};
    struct Case {
        const wchar_t* line;
        StartRequest::Kind kind;
        int script;
    } cases[] = {
        {L"", StartRequest::Interactive, 0},   {L"   ", StartRequest::Interactive, 0},
        {L"  DEBUG ", StartRequest::Debug, 0}, {L"7", StartRequest::Run, 7},
        {L" 10 ", StartRequest::Run, 10},      {L"NEBENSTELLE", StartRequest::Run, 3},
        {L"3", StartRequest::Run, 10},  // names first: script 10 is called "3"
        {L"11", StartRequest::Unknown, 0},     {L"0", StartRequest::Unknown, 0},
        {L"123", StartRequest::Unknown, 0},    {L"x", StartRequest::Unknown, 0},
        {L"5a", StartRequest::Run, 5},         {L"-1", StartRequest::Unknown, 0},
    };
    for (const auto& c : cases) {
        const StartRequest r = ParseCommandLine(c.line, names);
        EXPECT_EQ(r.kind, c.kind) << c.line;
        EXPECT_EQ(r.script, c.script) << c.line;
    }
}

TEST(CommandLine, NamesAreComparedTrimmedAndWithoutCase) {
    std::array<std::wstring, 11> names;
    for (int n = 1; n <= 10; ++n) names[n] = std::to_wstring(n);
    names[4] = L"  Amt \u00c4nderung ";
    EXPECT_EQ(ParseCommandLine(L"amt \u00e4nderung", names).script, 4);
}

TEST(CommandLine, TheRefusalShowsTheLineAsTyped) {
    EXPECT_EQ(
        UnknownStartParameterMessage(L" 123 "),
        L"Telvix III wurde mit dem unbekannten Startparameter\r' 123 ' aufgerufen.\r\r"
        L"F\u00fcr den AutoMode von Telvix sind aber nur die\rSkriptnummern von 1 bis 10 zul\u00e4ssig oder die von "
        L"\rIhnen vergebenen Skriptnamen.\r\rDer AutoMode wird daher abgebrochen und das \rProgramm beendet.");
    EXPECT_EQ(AutoModeCaption(7), L"Telvix III (AutoMode 7)");
}

// A caller of the unattended run learns from the exit code whether the whole script was sent.
TEST(CommandLine, ExitCodes) {
    struct Case {
        const char* what;
        Ending ending;
        std::optional<RunResult> run;
        int code;
    };
    const Case cases[] = {
        {"closed by the user", Ending::Ordinary, std::nullopt, 0},
        {"no serial port", Ending::NoPorts, std::nullopt, 1},
        {"unknown start parameter", Ending::UnknownParameter, std::nullopt, 2},
        {"run completed", Ending::UnattendedRun, RunResult::Completed, 0},
        {"run: port unavailable", Ending::UnattendedRun, RunResult::PortUnavailable, 1},
        {"run: modem error", Ending::UnattendedRun, RunResult::ModemError, 1},
        {"run: port error", Ending::UnattendedRun, RunResult::CommError, 1},
        {"run aborted", Ending::UnattendedRun, RunResult::Aborted, 1},
        {"run never started", Ending::UnattendedRun, std::nullopt, 1},
    };
    for (const Case& c : cases) EXPECT_EQ(ExitCodeFor(c.ending, c.run), c.code) << c.what;
}

}  // namespace
