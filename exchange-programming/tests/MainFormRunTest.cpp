// The window's run against the simulated modem on COM2, in-process under Wine: the exact bytes
// on the port, the messages and the status line.
#include "exchange-programming/core/Texts.h"
#include "exchange-programming/shell/MainForm.h"
#include "exchange-programming/shell/MainFormLayout.h"
#include "exchange-programming/tests/ProgramFolder.h"
#include "platform/testing/SimulatedModem.h"
#include "platform/testing/TestSupport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>

using namespace std::chrono_literals;
using platform::testing::ModemRule;
using platform::testing::ModemScenario;
using platform::testing::SimulatedModem;
using telvix::kEditPlain;
using telvix::kEndButton;
using telvix::kProgramButton;
using telvix::MainForm;

namespace {

constexpr int kModemPort = 2;
const std::string kReset = "AT&F\r";
const std::string kInit = "ATV1 Q0 M1 L3 X0 E0 S1=0 S6=1 S8=1\r";

// COM2 is the modem, the other three ports do not exist.
class MainFormRunTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        for (int port : {1, 3, 4}) platform::testing::MapMissingPort(port);
    }
    // Starts the modem and the window with script 1 stored in "Telvix.Ini".
    void Start(const std::wstring& script, const ModemScenario& scenario = {}, const std::wstring& moreIni = L"") {
        modem = std::make_unique<SimulatedModem>(kModemPort, scenario);
        folder.WriteIni(L"[Data]\r\nComPort=2\r\n" + moreIni + L"SkriptText1=" + script + L"\r\n");
        SetCursorPos(0, 0);  // the status line shows hints while the mouse moves over the window
        form = std::make_unique<MainForm>(folder.Path(), L"");
        form->Show();
        platform::testkit::PumpFor(50ms);
    }
    void Program() { form->Ctl<platform::Button>(L"Command1", kProgramButton).Press(); }
    std::wstring StatusLine() const { return form->Ctl<platform::Label>(L"StatusDisplay").Text(); }
    // The bytes the modem got, once the last expected ones have arrived.
    std::string Received(const std::string& last) const {
        EXPECT_TRUE(modem->WaitReceived(last, 3000)) << ::testing::PrintToString(modem->Received());
        return modem->Received();
    }
    void TearDown() override {
        if (form && form->Loaded()) form->Unload();
    }

    telvix::testing::ProgramFolder folder;
    std::unique_ptr<SimulatedModem> modem;
    std::unique_ptr<MainForm> form;
    platform::testkit::MsgBoxScript boxes;
};

TEST_F(MainFormRunTest, ADefaultRunSendsResetInitEachKeywordAndTheFinalReset) {
    Start(
        L"; Vermittlung\\N\\LW\u00c4HLE 0123\\N\\LAUFLEGEN\\N\\LERDTASTE\\N\\LMODEM ATS0=1\\N\\Lpause 5\\N\\L  DIALOG "
        L"Hallo  ");
    boxes.Then(platform::vbOK).Then(platform::vbOK);
    Program();
    const std::string expected = kReset + kInit + "ATDT0123;\rATH0\rATDT!;\rATS0=1\r" + kReset;
    EXPECT_EQ(Received(expected), expected);
    ASSERT_EQ(boxes.Calls().size(), 2u);
    EXPECT_EQ(boxes.Calls()[0].prompt, L"Hallo");
    EXPECT_EQ(boxes.Calls()[0].title, L"Telvix III - 1");
    EXPECT_EQ(boxes.Calls()[0].style, 64);
    EXPECT_EQ(boxes.Calls()[1].prompt, telvix::kDone);
    EXPECT_EQ(boxes.Calls()[1].title, L"Telvix III");
    EXPECT_EQ(StatusLine(), L" Programmierung beendet");
    EXPECT_EQ(form->Ctl<platform::Button>(L"Command1", kProgramButton).Text(), L"&Programmieren");
    EXPECT_TRUE(form->Ctl<platform::Button>(L"Command1", kEndButton).Enabled());
    EXPECT_FALSE(form->Sending());
}

TEST_F(MainFormRunTest, PulseFromTheSettingsAndToneFromTheScript) {
    Start(L"W\u00c4HLE 1\\N\\LTONWAHL\\N\\LW\u00c4HLE 2\\N\\LIMPULSWAHL\\N\\LW\u00c4HLE 3", {}, L"DialPuls=1\r\n");
    boxes.Then(platform::vbOK);
    Program();
    const std::string expected = kReset + kInit + "ATDP1;\rATDT2;\rATDP3;\r" + kReset;
    EXPECT_EQ(Received(expected), expected);
    ASSERT_EQ(boxes.Calls().size(), 1u);
    EXPECT_EQ(boxes.Calls()[0].prompt, telvix::kDone);
}

TEST_F(MainFormRunTest, PausesAreWholeSecondsOfAtLeastOne) {
    using Clock = std::chrono::steady_clock;
    std::vector<Clock::time_point> shown;
    {
        platform::testkit::MsgBoxScript boxes;
        for (int i = 0; i < 4; ++i) boxes.Then(platform::vbOK);
        boxes.WhileOpen([&](const platform::MsgBoxCall&) { shown.push_back(Clock::now()); });
        Start(L"DIALOG a\\N\\LPAUSE 0\\N\\LDIALOG b\\N\\LPAUSE 2.5\\N\\LDIALOG c");
        Program();
    }
    ASSERT_EQ(shown.size(), 4u);  // three dialogs and the completion message
    const auto ms = [&](int i) {
        return std::chrono::duration_cast<std::chrono::milliseconds>(shown[i + 1] - shown[i]).count();
    };
    EXPECT_GE(ms(0), 950);
    EXPECT_LT(ms(0), 1600);
    EXPECT_GE(ms(1), 1950);
    EXPECT_LT(ms(1), 2600);
}

TEST_F(MainFormRunTest, AnswersSplitOverReadsEchoedOrFollowedByMoreLinesAreRecognised) {
    Start(L"AUFLEGEN\\N\\LERDTASTE", ModemScenario{true,
                                                   {ModemRule::Split("^ATH0", {"\r\nO", "K\r\n"}, 300),
                                                    ModemRule::Split("^ATDT!", {"\r\nOK\r\n\r\nRING\r\n"})}});
    boxes.Then(platform::vbOK);
    Program();
    const std::string expected = kReset + kInit + "ATH0\rATDT!;\r" + kReset;
    EXPECT_EQ(Received(expected), expected);
    ASSERT_EQ(boxes.Calls().size(), 1u);
    EXPECT_EQ(boxes.Calls()[0].prompt, telvix::kDone);
}

TEST_F(MainFormRunTest, AnErrorEndsTheRunWithoutTheRestOfTheScript) {
    Start(L"W\u00c4HLE 5\\N\\LAUFLEGEN", ModemScenario{false, {ModemRule::Answer("^ATDT", "ERROR")}});
    boxes.Then(platform::vbOK);
    Program();
    const std::string expected = kReset + kInit + "ATDT5;\r";
    EXPECT_EQ(Received(expected), expected);
    platform::testkit::PumpFor(300ms);
    EXPECT_EQ(modem->Received(), expected);
    ASSERT_EQ(boxes.Calls().size(), 1u);
    EXPECT_EQ(boxes.Calls()[0].prompt,
              L"Das Modem hat einen Befehl nicht verstandent - bitte Verbindung und Optionen  pr\u00fcfen.");
    EXPECT_EQ(boxes.Calls()[0].style, 16);
    EXPECT_EQ(StatusLine(), L" Das Modem hat einen Fehler gemeldet!");
}

TEST_F(MainFormRunTest, AModemThatHasGoneAwayIsReported) {
    Start(L"AUFLEGEN\\N\\LERDTASTE", ModemScenario{false, {ModemRule::AnswerThenHangUp("^ATH0", "OK")}});
    boxes.Then(platform::vbOK);
    Program();
    ASSERT_EQ(boxes.Calls().size(), 1u);
    EXPECT_EQ(boxes.Calls()[0].prompt, L"Das Modem reagiert nicht - ist es eingeschaltet?");
    EXPECT_EQ(boxes.Calls()[0].style, 16);
    EXPECT_EQ(StatusLine(), L" Modem-Problem!");
    EXPECT_EQ(modem->Received(), kReset + kInit + "ATH0\r");
}

// Acts from the message loop while the run waits for a silent modem.
struct DuringTheWait {
    static inline std::function<bool()> action;  // true when done
    static void CALLBACK Tick(HWND, UINT, UINT_PTR id, DWORD) {
        if (action && action()) {
            KillTimer(nullptr, id);
            action = nullptr;
        }
    }
};

TEST_F(MainFormRunTest, AbortWhileTheModemIsSilentHangsUpAndKeepsTheWindow) {
    Start(L"W\u00c4HLE 5\\N\\LAUFLEGEN", ModemScenario{false, {ModemRule::Answer("^ATDT", "SILENCE")}});
    int tabDuringRun = 0;
    bool closed = true;
    bool wrapChoiceOpen = true;
    const auto wrap = form->Ctl<platform::CheckBox>(L"MitUmbruchChk");
    DuringTheWait::action = [&] {
        if (modem->Received().find("ATDT5;\r") == std::string::npos) return false;
        const auto tabs = form->Ctl<platform::TabStrip>(L"TabStrip1");
        tabs.SetSelectedTab(3);  // another script: refused during the run
        tabDuringRun = tabs.SelectedTab();
        wrapChoiceOpen = wrap.Enabled();  // nor another editor box
        const HWND editor = form->Ctl<platform::TextBox>(L"Edit", kEditPlain).hwnd();
        for (wchar_t key : {L'\x19', L'p', L' '})
            SendMessageW(editor, WM_CHAR, key, 0);           // locked: no cut, no expansion
        closed = form->Unload(platform::vbFormControlMenu);  // the close box aborts instead
        return true;
    };
    SetTimer(nullptr, 0, 20, &DuringTheWait::Tick);
    boxes.Then(platform::vbOK);
    Program();
    const std::string expected = kReset + kInit + "ATDT5;\rATH0\r";
    EXPECT_EQ(Received(expected), expected);
    EXPECT_EQ(tabDuringRun, 1);
    EXPECT_FALSE(wrapChoiceOpen);
    EXPECT_TRUE(wrap.Enabled());
    EXPECT_EQ(form->Ctl<platform::TextBox>(L"Edit", kEditPlain).Text(), L"W\u00c4HLE 5\r\nAUFLEGEN");
    EXPECT_FALSE(closed);
    EXPECT_TRUE(form->Loaded());
    ASSERT_EQ(boxes.Calls().size(), 1u);
    EXPECT_EQ(boxes.Calls()[0].prompt, L"Das Skript wurde wunschgem\u00e4\u00df abgebrochen.");
    EXPECT_EQ(StatusLine(), L" Programmabbruch durch Anwender!");
    EXPECT_EQ(form->Ctl<platform::Button>(L"Command1", kProgramButton).Text(), L"&Programmieren");
}

TEST_F(MainFormRunTest, TheAbortTextStaysWhenTheModemAnswersTheHangUpWhileTheBoxIsOpen) {
    Start(L"W\u00c4HLE 5", ModemScenario{false, {ModemRule::Answer("^ATDT", "SILENCE")}});
    DuringTheWait::action = [&] {
        if (modem->Received().find("ATDT5;\r") == std::string::npos) return false;
        Program();  // abort
        return true;
    };
    SetTimer(nullptr, 0, 20, &DuringTheWait::Tick);
    std::wstring statusWithTheBox;
    {
        platform::testkit::MsgBoxScript boxes;
        boxes.Then(platform::vbOK).WhileOpen([&](const platform::MsgBoxCall&) {
            EXPECT_TRUE(modem->WaitReceived("ATH0\r", 3000));
            platform::testkit::PumpFor(600ms);  // the modem's "OK" comes in meanwhile
            statusWithTheBox = StatusLine();
        });
        Program();
        ASSERT_EQ(boxes.Calls().size(), 1u);
        EXPECT_EQ(boxes.Calls()[0].prompt, L"Das Skript wurde wunschgem\u00e4\u00df abgebrochen.");
    }
    EXPECT_EQ(statusWithTheBox, L" Programmabbruch durch Anwender!");
    EXPECT_EQ(StatusLine(), L" Programmabbruch durch Anwender!");
}

TEST_F(MainFormRunTest, AMissingPortIsReported) {
    modem = std::make_unique<SimulatedModem>(kModemPort);
    folder.WriteIni(L"[Data]\r\nComPort=3\r\nSkriptText1=AUFLEGEN\r\n");
    form = std::make_unique<MainForm>(folder.Path(), L"");
    form->Show();
    EXPECT_FALSE(form->Ctl<platform::OptionButton>(L"PortOpt", 2).Enabled());
    boxes.Then(platform::vbOK);
    Program();
    ASSERT_EQ(boxes.Calls().size(), 1u);
    EXPECT_EQ(boxes.Calls()[0].prompt, L"Com-Port 3 ist nicht verf\u00fcgbar.");
    EXPECT_EQ(boxes.Calls()[0].style, 16);
    EXPECT_EQ(StatusLine(), L" Schnittstellen-Problem!");
    EXPECT_EQ(modem->Received(), "");
}

TEST_F(MainFormRunTest, NoPortAtAllEndsTheProgramBeforeTheWindowShows) {
    platform::testing::MapMissingPort(kModemPort);
    folder.WriteIni(L"[Data]\r\nComPort=2\r\n");
    boxes.Then(platform::vbOK);
    form = std::make_unique<MainForm>(folder.Path(), L"");
    form->Show();
    ASSERT_EQ(boxes.Calls().size(), 1u);
    EXPECT_EQ(boxes.Calls()[0].prompt, L"Es sind keinerlei Com-Ports verf\u00fcgbar.\rDas Programm bricht daher ab.");
    EXPECT_EQ(boxes.Calls()[0].style, 16);
    EXPECT_EQ(boxes.Calls()[0].title, L"Telvix III");
    EXPECT_FALSE(form->Loaded());
    EXPECT_NE(form->ExitCode(), 0);
    EXPECT_EQ(folder.ReadIni(), L"[Data]\r\nComPort=2\r\n");
}

TEST_F(MainFormRunTest, TheDebugWindowListsEveryAnswerLine) {
    modem = std::make_unique<SimulatedModem>(kModemPort, ModemScenario{false, {}});
    folder.WriteIni(L"[Data]\r\nComPort=2\r\n");
    form = std::make_unique<MainForm>(folder.Path(), L"  DEBUG ");
    form->Show();
    ASSERT_TRUE(platform::testkit::PumpUntil([&] { return form->DebugWindow() && form->DebugWindow()->Visible(); }));
    EXPECT_EQ(form->DebugWindow()->Caption(), L"Debugger");
    boxes.Then(platform::vbOK);
    Program();
    ASSERT_EQ(boxes.Calls().size(), 1u);
    EXPECT_EQ(boxes.Calls()[0].prompt, telvix::kDone);
    const auto list = form->DebugWindow()->Ctl<platform::ListBox>(L"List1");
    ASSERT_EQ(list.ListCount(), 1 + 3 * 2);  // the rule, then an empty line and "OK" per command
    EXPECT_EQ(list.List(0), L"_________________________");
    const std::wstring ok = list.List(2);
    EXPECT_EQ(ok.size(), 14u);
    EXPECT_EQ(ok.substr(2, 1), L":");
    EXPECT_EQ(ok.substr(8), L": \u00bbOK\u00ab");
    EXPECT_EQ(list.ListIndex(), list.ListCount() - 1);
    const auto clear = form->DebugWindow()->Ctl<platform::Button>(L"Command1");
    EXPECT_EQ(clear.Text(), L"Clear");
    clear.Press();
    EXPECT_EQ(list.ListCount(), 0);
    form->Ctl<platform::Button>(L"Command1", kEndButton).Press();  // "&Ende" closes both windows
    EXPECT_FALSE(form->Loaded());
    EXPECT_FALSE(form->DebugWindow()->Loaded());
}

}  // namespace
