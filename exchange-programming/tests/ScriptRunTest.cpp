// The run against a fake window and a fake modem that answers inside DoEvents.
#include "exchange-programming/core/ScriptLanguage.h"
#include "exchange-programming/core/ScriptRun.h"
#include "exchange-programming/core/Settings.h"
#include "exchange-programming/core/Texts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <functional>
#include <string>
#include <vector>

using namespace telvix;

namespace {

// Records everything the run does, in order, as one log of short entries.
class FakeWindow : public RunHost {
public:
    explicit FakeWindow(ModemDialogue& dialogue) : dialogue_(dialogue) {}

    std::wstring script;
    bool portOpens = true;
    // The modem: answers each command with these chunks (one per DoEvents); default "\r\nOK\r\n".
    std::function<std::vector<std::wstring>(const std::wstring&)> modem = [](const std::wstring&) {
        return std::vector<std::wstring>{L"\r\nOK\r\n"};
    };
    std::function<void()> onPause;  // something the user does during a pause
    std::function<void()> onIdle;   // ... or while no answer is pending
    std::vector<std::wstring> log;
    std::vector<std::wstring> commands;
    std::vector<int> pauses;
    std::vector<std::wstring> messages;

    void BeginRun() override { log.push_back(L"begin"); }
    void EndRun() override { log.push_back(L"end"); }
    bool OpenPort(int port, const std::wstring& settings) override {
        log.push_back(L"open " + std::to_wstring(port) + L" " + settings);
        open_ = portOpens;
        return portOpens;
    }
    void ClosePort() override {
        if (open_) log.push_back(L"close");
        open_ = false;
    }
    bool Output(const std::wstring& command) override {
        commands.push_back(command);
        log.push_back(L"out " + command);
        for (auto& chunk : modem(command)) pending_.push_back(chunk);
        return true;
    }
    void DoEvents() override {
        if (pending_.empty()) {
            if (onIdle) onIdle();
            if (++idle_ > 1000) dialogue_.Abort();  // a test that would wait for ever
            return;
        }
        dialogue_.OnCommEvent(ModemDialogue::kReceive, pending_.front());
        pending_.pop_front();
    }
    void Pause(int ms) override {
        pauses.push_back(ms);
        log.push_back(L"pause " + std::to_wstring(ms));
        if (onPause) onPause();
    }
    void Status(const std::wstring& text) override { log.push_back(L"status " + text); }
    void Message(const std::wstring& text, int style, const std::wstring& title) override {
        messages.push_back(text);
        log.push_back(L"msg " + std::to_wstring(style) + L" " + title + L": " + text);
    }
    void Beep() override { log.push_back(L"beep"); }
    std::wstring ScriptText() override { return script; }
    void SelectLine(int, int) override {}
    std::wstring ScriptName() override { return name; }
    std::wstring name = L"Anlage";

private:
    ModemDialogue& dialogue_;
    std::deque<std::wstring> pending_;
    bool open_ = false;
    int idle_ = 0;
};

struct ScriptRunTest : ::testing::Test {
    ModemDialogue dialogue;
    FakeWindow window{dialogue};
    RunOptions options{3, 4, L"&F", L"V1 Q0 M1 L3 X0 E0 S1=0 S6=1 S8=1", kTone, false};
    RunResult Run(const std::wstring& script) {
        window.script = script;
        return SendSkript(window, dialogue, options);
    }
};

TEST_F(ScriptRunTest, ADefaultRunSendsResetInitEachLineAndTheFinalReset) {
    EXPECT_EQ(Run(L"W\u00c4HLE 0123\r\nAUFLEGEN\r\nERDTASTE\r\nMODEM ATS0=1\r\nPAUSE 3\r\nDIALOG Hallo"),
              RunResult::Completed);
    const std::vector<std::wstring> expected = {L"begin",
                                                L"open 3 1200,N,8,1",
                                                L"status Modem-Reset",
                                                L"out AT&F\r",
                                                L"pause 1000",
                                                L"status Modem-Initialisierung",
                                                L"out ATV1 Q0 M1 L3 X0 E0 S1=0 S6=1 S8=1\r",
                                                L"pause 1000",
                                                L"status Programmierung l\u00e4uft ...",
                                                L"out ATDT0123;\r",
                                                L"pause 1000",
                                                L"out ATH0\r",
                                                L"pause 1000",
                                                L"out ATDT!;\r",
                                                L"pause 1000",
                                                L"out ATS0=1\r",
                                                L"pause 3000",
                                                L"msg 64 Telvix III - Anlage: Hallo",
                                                L"status Modem-Reset",
                                                L"out AT&F\r",
                                                L"msg 64 Telvix III: Fertig! Das Programm wurde komplett abgeschickt.",
                                                L"status Programmierung beendet",
                                                L"close",
                                                L"end"};
    EXPECT_EQ(window.log, expected);
    EXPECT_FALSE(dialogue.sending());
}

TEST_F(ScriptRunTest, DialMethodFollowsTheScriptAndStartsFromTheDefaultEachRun) {
    Run(L"W\u00c4HLE 1\r\nIMPULSWAHL\r\nW\u00c4HLE 2\r\nTONWAHL\r\nW\u00c4HLE 3");
    EXPECT_EQ(window.commands[2], L"ATDT1;\r");
    EXPECT_EQ(window.commands[3], L"ATDP2;\r");
    EXPECT_EQ(window.commands[4], L"ATDT3;\r");
    window.commands.clear();
    options.dialMethod = kPulse;
    Run(L"W\u00c4HLE 4");
    EXPECT_EQ(window.commands[2], L"ATDP4;\r");
}

TEST(PauseLength, RoundedAndHeldToOneToSixtySeconds) {
    const std::pair<const wchar_t*, int> cases[] = {
        {L"0", 1000},   {L"-5", 1000},  {L"", 1000},    {L"abc", 1000},        {L"90", 60000},  {L"45", 45000},
        {L"2.5", 2000}, {L"3.5", 4000}, {L"1.6", 2000}, {L"7 Sekunden", 7000}, {L"1e9", 60000},
    };
    for (const auto& [argument, ms] : cases) EXPECT_EQ(PauseMilliseconds(argument), ms) << argument;
}

TEST(ScriptLines, KeywordsAreExactAndBlanksAroundAreIgnored) {
    EXPECT_EQ(ParseScriptLine(L"   PAUSE 5   ").keyword, Keyword::Pause);
    EXPECT_EQ(ParseScriptLine(L"   PAUSE 5   ").argument, L"5");
    EXPECT_EQ(ParseScriptLine(L"pause 5").keyword, Keyword::None);
    EXPECT_EQ(ParseScriptLine(L"Pause 5").keyword, Keyword::None);
    EXPECT_EQ(ParseScriptLine(L"PAUSEN 5").keyword, Keyword::None);
    EXPECT_EQ(ParseScriptLine(L"MODEM   ATZ").argument, L"  ATZ");  // blanks at its start stay
    EXPECT_EQ(ParseScriptLine(L"AUFLEGEN").argument, L"");
}

TEST_F(ScriptRunTest, CommentsOnlyAndALastLineWithoutLineBreak) {
    EXPECT_EQ(Run(L"; Anlage 1\r\n\r\nwähle 5\r\n-----"), RunResult::Completed);
    EXPECT_EQ(window.commands.size(), 3u);  // reset, init, final reset
    window.commands.clear();
    Run(L"Kommentar\r\nAUFLEGEN");
    ASSERT_EQ(window.commands.size(), 4u);
    EXPECT_EQ(window.commands[2], L"ATH0\r");
}

TEST_F(ScriptRunTest, AScriptThatGetsShorterDuringTheRunEndsIt) {
    int idle = 0;
    window.onIdle = [&] {
        if (++idle == 2) window.script.clear();  // before the second line is read
    };
    EXPECT_EQ(Run(L"AUFLEGEN\r\nERDTASTE"), RunResult::Completed);
    EXPECT_EQ(window.commands.size(), 4u);  // reset, init, the first line, the final reset
}

TEST_F(ScriptRunTest, ADialogIsTitledWithTheScriptNameAsItStandsThen) {
    window.onPause = [this] { window.name = L"Amt Nord"; };  // renamed on the options page meanwhile
    Run(L"PAUSE 1\r\nDIALOG Hallo");
    EXPECT_NE(std::find(window.log.begin(), window.log.end(), L"msg 64 Telvix III - Amt Nord: Hallo"),
              window.log.end());
}

TEST_F(ScriptRunTest, AnswersSplitOrNotFinal) {
    // First letter in one event, the rest in the next (in any case); echo and ring lines do not
    // end the wait.
    window.modem = [](const std::wstring& command) {
        return std::vector<std::wstring>{command, L"\r\nRING\r\n", L"\r\nO", L"k\r\n"};
    };
    EXPECT_EQ(Run(L"AUFLEGEN"), RunResult::Completed);
}

TEST_F(ScriptRunTest, AFinalAnswerStaysFinalWhenMoreLinesFollowInTheSameDelivery) {
    window.modem = [](const std::wstring&) { return std::vector<std::wstring>{L"\r\nOK\r\n\r\nRING\r\n"}; };
    EXPECT_EQ(Run(L"AUFLEGEN"), RunResult::Completed);
    EXPECT_EQ(window.commands.size(), 4u);
}

TEST_F(ScriptRunTest, BusyIsFinalToo) {
    window.modem = [](const std::wstring& c) {
        return std::vector<std::wstring>{c.starts_with(L"ATD") ? L"\r\nBUSY\r\n" : L"\r\nOK\r\n"};
    };
    EXPECT_EQ(Run(L"W\u00c4HLE 12"), RunResult::Completed);
}

TEST_F(ScriptRunTest, AnErrorStopsTheScript) {
    window.modem = [](const std::wstring& c) {
        return std::vector<std::wstring>{c == L"ATH0\r" ? L"\r\nERROR\r\n" : L"\r\nOK\r\n"};
    };
    EXPECT_EQ(Run(L"AUFLEGEN\r\nERDTASTE"), RunResult::ModemError);
    EXPECT_EQ(window.commands.back(), L"ATH0\r");  // ERDTASTE and the final reset are not sent
    EXPECT_EQ(window.messages, std::vector<std::wstring>{kModemErrorMessage});
    EXPECT_EQ(window.log[window.log.size() - 4], L"status Das Modem hat einen Fehler gemeldet!");
    EXPECT_EQ(window.log.back(), L"end");
}

TEST_F(ScriptRunTest, ACommErrorEventEndsTheWait) {
    window.modem = [this](const std::wstring& c) {
        if (c.starts_with(L"ATV")) dialogue.OnCommEvent(1001, L"");
        return std::vector<std::wstring>{c.starts_with(L"ATV") ? L"" : L"\r\nOK\r\n"};
    };
    EXPECT_EQ(Run(L"AUFLEGEN"), RunResult::CommError);
    EXPECT_EQ(window.commands.size(), 2u);
    EXPECT_EQ(window.messages, std::vector<std::wstring>{kCommErrorMessage});
}

TEST_F(ScriptRunTest, AFramingErrorEventIsIgnored) {
    window.modem = [this](const std::wstring&) {
        dialogue.OnCommEvent(1004, L"");
        return std::vector<std::wstring>{L"\r\nOK\r\n"};
    };
    EXPECT_EQ(Run(L""), RunResult::Completed);
}

TEST_F(ScriptRunTest, AbortDuringAPauseSendsTheNextCommandThenHangsUp) {
    window.onPause = [this] {
        if (window.pauses.back() == 60000) dialogue.Abort();
    };
    EXPECT_EQ(Run(L"PAUSE 90\r\nAUFLEGEN\r\nERDTASTE"), RunResult::Aborted);
    const std::vector<std::wstring> expected = {L"AT&F\r", L"ATV1 Q0 M1 L3 X0 E0 S1=0 S6=1 S8=1\r", L"ATH0\r",
                                                L"ATH0\r"};
    EXPECT_EQ(window.commands, expected);
    EXPECT_EQ(window.messages, std::vector<std::wstring>{kAbortMessage});
    EXPECT_NE(std::find(window.log.begin(), window.log.end(), L"beep"), window.log.end());
}

TEST_F(ScriptRunTest, AMissingPort) {
    window.portOpens = false;
    EXPECT_EQ(Run(L"AUFLEGEN"), RunResult::PortUnavailable);
    EXPECT_TRUE(window.commands.empty());
    const std::vector<std::wstring> expected = {L"begin", L"open 3 1200,N,8,1", L"status Schnittstellen-Problem!",
                                                L"msg 16 Telvix III: Com-Port 3 ist nicht verf\u00fcgbar.", L"end"};
    EXPECT_EQ(window.log, expected);
}

TEST_F(ScriptRunTest, TheUnattendedRunShowsNoCompletionMessage) {
    options.unattended = true;
    EXPECT_EQ(Run(L"AUFLEGEN"), RunResult::Completed);
    EXPECT_TRUE(window.messages.empty());
}

}  // namespace
