#include "phone-book/tests/MainFormTest.h"
#include "platform/codes/KeyCodes.h"
#include "platform/testing/SimulatedModem.h"

using namespace wendal;
using namespace platform;
using namespace platform::testkit;
using platform::testing::ModemRule;
using platform::testing::SimulatedModem;
using wendal::testing::MainFormTest;

namespace {

constexpr int kPort = 3;
// COM3, tone dialling, own country 49.
const std::string kSettingsCom3 = "3,0,0,\"\",0,\"00\",\"49\",12,\"\",\"\",0";
const std::string kMeier = "1,\"Meier\",\"49 89 123 456\",1\r\n";

// The empty line before the command gets no answer, as from a real modem.
platform::testing::ModemScenario Modem(bool echo, std::vector<ModemRule> rules = {}) {
    return {echo, std::move(rules)};
}

// What the "Anwahl" window showed and how it went away.
struct DialWindow {
    std::wstring name, number;
    bool closedByModem = false;
    int shown = 0;
};

// Waits for the modem's answer to close the window; presses "&Abbruch" when it does not.
ModalScript WaitForModem(DialWindow& seen, std::function<void(Form&)> whileOpen = {}) {
    return ModalScript([&seen, whileOpen](Form& f) {
        ++seen.shown;
        seen.name = f.Ctl<Label>(L"Label1", kDialledName).Text();
        seen.number = f.Ctl<Label>(L"Label1", kDialledNumber).Text();
        if (whileOpen) whileOpen(f);
        seen.closedByModem = PumpUntil([&] { return !f.Loaded(); }, std::chrono::seconds(8));
        if (f.Loaded()) f.Ctl<Button>(L"Command1").Press();
    });
}

void DoubleClick(MainForm& form, int list) {
    EventArgs args;
    args.index = list;
    form.Fire(L"NamList", Event::DblClick, args);
}

}  // namespace

TEST_F(MainFormTest, DialSendsOneCommandLineAndTheModemsOkClosesTheWindow) {
    SimulatedModem modem(kPort, Modem(false));
    StartWith(kSettingsCom3, kMeier);
    List(1).SetListIndex(0);
    DialWindow seen;
    {
        auto dialog = WaitForModem(seen);
        DoubleClick(*form, 1);
    }
    EXPECT_EQ(modem.Received(), "\rATDT089 123 456;H0\r");
    EXPECT_EQ(seen.name, L"Meier");
    EXPECT_EQ(seen.number, L"T089 123 456");
    EXPECT_TRUE(seen.closedByModem);
    EXPECT_FALSE(form->Comm().PortOpen());
    EXPECT_EQ(form->ModemResponse(), L"\r\nOK\r\n");
}

TEST_F(MainFormTest, OkSplitOverTwoReadsIsFoundWhenTheSecondPartArrives) {
    SimulatedModem modem(kPort, Modem(true, {ModemRule::Split("^ATD", {"\r\no", "k\r\n"}, 1500)}));
    StartWith(kSettingsCom3, kMeier);
    List(1).SetListIndex(0);
    DialWindow seen;
    bool openAfterFirstPart = false;
    {
        auto dialog = WaitForModem(seen, [&](Form& f) {
            PumpUntil([&] { return form->ModemResponse().find(L"\r\nO") != std::wstring::npos; });
            openAfterFirstPart = f.Loaded();
        });
        DoubleClick(*form, 1);
    }
    EXPECT_TRUE(openAfterFirstPart);
    EXPECT_TRUE(seen.closedByModem);
    // The echo is collected too, everything in upper case.
    EXPECT_EQ(form->ModemResponse(), L"\rATDT089 123 456;H0\r\r\nOK\r\n");
}

TEST_F(MainFormTest, NoAnswerWaitsUntilTheUserCancels) {
    SimulatedModem modem(kPort, Modem(false, {ModemRule::Answer("^ATD", "BUSY")}));
    StartWith(kSettingsCom3, kMeier);
    List(1).SetListIndex(0);
    DialWindow seen;
    {
        auto dialog = ModalScript([&](Form& f) {
            PumpUntil([&] { return !form->ModemResponse().empty(); });
            seen.closedByModem = !f.Loaded();
            if (f.Loaded()) f.Ctl<Button>(L"Command1").Press();
        });
        DoubleClick(*form, 1);
    }
    EXPECT_FALSE(seen.closedByModem);
    EXPECT_FALSE(form->Comm().PortOpen());
    SelectTab(kOptionsPage);
    EXPECT_EQ(form->Ctl<TextBox>(L"Text4").Text(), L"\r\nBUSY\r\n");
}

TEST_F(MainFormTest, MissingPortIsReportedWithItsNumberAndShowsTheOptions) {
    platform::testing::MapMissingPort(kPort);
    StartWith(kSettingsCom3, kMeier);
    List(1).SetListIndex(0);
    MsgBoxScript boxes;
    boxes.Then(vbOK);
    DialWindow seen;
    {
        auto dialog = WaitForModem(seen);
        DoubleClick(*form, 1);
    }
    EXPECT_EQ(seen.shown, 0);
    ASSERT_EQ(boxes.Calls().size(), 1u);
    EXPECT_EQ(boxes.Calls()[0].prompt, L"Der angegebene Anschluß COM3 ist nicht verfügbar.");
    EXPECT_EQ(boxes.Calls()[0].style, vbCritical);
    EXPECT_EQ(boxes.Calls()[0].title, L"Wendal");
    EXPECT_EQ(form->PicActiv(), kOptionsPage);
    EXPECT_FALSE(form->Comm().PortOpen());
}

TEST_F(MainFormTest, DialWithoutSelectionDoesNothing) {
    StartWith(kSettingsCom3, kMeier);
    DialWindow seen;
    auto dialog = WaitForModem(seen);
    DoubleClick(*form, 1);
    int space = kSpace;
    EventArgs args;
    args.index = 1;
    args.key = &space;
    form->Fire(L"NamList", Event::KeyPress, args);
    EXPECT_EQ(seen.shown, 0);
}
