// Telvix.exe started under Wine with a command line, against the simulated modem on COM2.
#include "exchange-programming/tests/ProgramFolder.h"
#include "platform/testing/FileFaults.h"
#include "platform/testing/SimulatedModem.h"
#include "platform/testing/UiDriver.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>

using namespace std::chrono_literals;
using platform::testing::ModemRule;
using platform::testing::ModemScenario;
using platform::testing::SimulatedModem;
using platform::testkit::RunningProgram;

namespace {

const std::string kReset = "AT&F\r";
const std::string kInit = "ATV1 Q0 M1 L3 X0 E0 S1=0 S6=1 S8=1\r";
const std::wstring kIni =
    L"[Data]\r\nComPort=2\r\nSkriptName5=Amt S\u00fcd\r\n"
    L"SkriptText2=W\u00c4HLE 0123\\N\\LAUFLEGEN\r\nSkriptText5=ERDTASTE\r\n";

std::wstring WindowsPath(std::string unixPath) {
    for (auto& c : unixPath) {
        if (c == '/') c = '\\';
    }
    return L"Z:" + std::wstring(unixPath.begin(), unixPath.end());
}

// The program copied into a folder of its own with its "Telvix.Ini".
class ProgramTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        for (int port : {1, 3, 4}) platform::testing::MapMissingPort(port);
    }
    void SetUp() override {
        ASSERT_TRUE(CopyFileW(WindowsPath(TELVIX_EXE).c_str(), (folder.Path() + L"Telvix.exe").c_str(), FALSE));
        folder.WriteIni(kIni);
        iniBefore = folder.ReadIniBytes();
    }
    // Runs the program to its end; the exit code, or -1 when it did not end.
    int Run(const std::wstring& args, const std::function<void(RunningProgram&)>& meanwhile = {}) {
        RunningProgram program(folder.Path() + L"Telvix.exe", args, folder.Path());
        EXPECT_TRUE(program.Started());
        if (meanwhile) meanwhile(program);
        DWORD code = 0;
        if (!program.WaitForExit(30s, &code)) return -1;
        return static_cast<int>(code);
    }
    // Answers the program's message box with OK, waits until it is gone and returns its text.
    static std::wstring AnswerBox(RunningProgram& program) {
        HWND box = program.WaitForMessageBox(30s);
        if (!box) return L"(no box)";
        const std::wstring text = platform::testkit::MessageBoxText(box);
        platform::testkit::Press(platform::testkit::FindChild(box, L"OK", L"Button"));
        platform::testkit::WaitFor([&] { return !IsWindowVisible(box); });
        return text;
    }

    telvix::testing::ProgramFolder folder;
    std::string iniBefore;
};

TEST_F(ProgramTest, AScriptNumberIsSentUnattendedAndTheProgramEnds) {
    SimulatedModem modem(2);
    bool captionSeen = false;
    EXPECT_EQ(
        Run(L"2", [&](RunningProgram& p) { captionSeen = p.WaitForWindow(L"Telvix III (AutoMode 2)") != nullptr; }), 0);
    EXPECT_TRUE(captionSeen);
    EXPECT_EQ(modem.Received(), kReset + kInit + "ATDT0123;\rATH0\r" + kReset);
    EXPECT_EQ(folder.ReadIniBytes(), iniBefore);
}

TEST_F(ProgramTest, AScriptNameInOtherLetterCaseIsSentToo) {
    SimulatedModem modem(2);
    EXPECT_EQ(Run(L" amt S\u00dcD "), 0);
    EXPECT_EQ(modem.Received(), kReset + kInit + "ATDT!;\r" + kReset);
    EXPECT_EQ(folder.ReadIniBytes(), iniBefore);
}

TEST_F(ProgramTest, AFailedRunEndsWithAnExitCodeOtherThanZero) {
    SimulatedModem modem(2, ModemScenario{false, {ModemRule::Answer("^ATDT", "ERROR")}});
    std::wstring message;
    EXPECT_EQ(Run(L"2", [&](RunningProgram& p) { message = AnswerBox(p); }), 1);
    EXPECT_NE(message.find(L"Das Modem hat einen Befehl nicht verstandent"), std::wstring::npos);
    EXPECT_EQ(modem.Received(), kReset + kInit + "ATDT0123;\r");
    EXPECT_EQ(folder.ReadIniBytes(), iniBefore);
}

TEST_F(ProgramTest, AnUnknownStartParameterIsRefused) {
    SimulatedModem modem(2);
    std::wstring message;
    EXPECT_EQ(Run(L"11", [&](RunningProgram& p) { message = AnswerBox(p); }), 2);
    EXPECT_NE(message.find(L"'11' aufgerufen."), std::wstring::npos) << ::testing::PrintToString(message);
    EXPECT_EQ(modem.Received(), "");
    EXPECT_EQ(folder.ReadIniBytes(), iniBefore);
}

// Telvix.Ini held by another program while Telvix starts and let go soon after: the first box
// names the cause, and "&Ende" leaves the file as it was.
TEST_F(ProgramTest, SettingsHeldByAnotherProgramAtStartAreNotWrittenOverAtTheEnd) {
    SimulatedModem modem(2);
    auto held = std::make_unique<platform::testkit::HeldFile>(folder.Ini());
    std::wstring first, second;
    const int code = Run(L"", [&](RunningProgram& p) {
        first = AnswerBox(p);
        held.reset();
        second = AnswerBox(p);
        HWND window = p.FindTopWindow([](HWND h) {
            return IsWindowVisible(h) && platform::testkit::ClassOf(h) != L"#32770" &&
                   platform::testkit::TextOf(h) == L"Telvix III";
        });
        ASSERT_NE(window, nullptr);
        platform::testkit::Press(platform::testkit::FindChild(window, L"&Ende", L"Button"));
    });
    EXPECT_EQ(code, 0);
    EXPECT_NE(first.find(L"Die Einstellungen in \"" + folder.Ini() + L"\" k\u00f6nnen nicht gelesen werden."),
              std::wstring::npos)
        << ::testing::PrintToString(first);
    EXPECT_NE(first.find(L"Die Datei wird von einem anderen Programm benutzt."), std::wstring::npos);
    EXPECT_EQ(second, L"Bitte \u00fcberpr\u00fcfen Sie die Port-Einstellung.");
    EXPECT_EQ(folder.ReadIniBytes(), iniBefore);
}

}  // namespace
