// The window's settings, options page, editor and command line, in-process under Wine.
// COM2 and COM4 are modems, COM1 and COM3 do not exist.
#include "exchange-programming/shell/MainForm.h"
#include "exchange-programming/shell/MainFormLayout.h"
#include "exchange-programming/tests/ProgramFolder.h"
#include "platform/forms/Runtime.h"
#include "platform/testing/FileFaults.h"
#include "platform/testing/SimulatedModem.h"
#include "platform/testing/TestSupport.h"
#include "platform/testing/TextFit.h"
#include "toolbox/core/AboutText.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>

using namespace std::chrono_literals;
using platform::testing::SimulatedModem;
using telvix::kEditorLayer;
using telvix::kEditPlain;
using telvix::kEditWrapped;
using telvix::kEndButton;
using telvix::kInfoButton;
using telvix::kProgramButton;
using telvix::MainForm;

namespace {

class MainFormTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        for (int port : {1, 3}) platform::testing::MapMissingPort(port);
        com2 = new SimulatedModem(2);
        com4 = new SimulatedModem(4);
    }
    static void TearDownTestSuite() {
        delete com2;
        delete com4;
    }
    void Open(const std::wstring& commandLine = L"") {
        SetCursorPos(0, 0);  // the status line shows hints while the mouse moves over the window
        form = std::make_unique<MainForm>(folder.Path(), commandLine);
        form->Show();
        platform::testkit::PumpFor(50ms);
    }
    void TearDown() override {
        if (form && form->Loaded()) form->Unload();
    }
    platform::TextBox Box(const wchar_t* name, int index = -1) const {
        return form->Ctl<platform::TextBox>(name, index);
    }
    platform::TabStrip Tabs() const { return form->Ctl<platform::TabStrip>(L"TabStrip1"); }
    std::wstring FrameCaption(const wchar_t* name) const { return form->Ctl<platform::Frame>(name).Text(); }
    // Replaces the whole text as an edit of the user does (with its change notification).
    void Edit(platform::TextBox box, const std::wstring& text) const {
        box.SetSel(0, static_cast<int>(box.Text().size()));
        box.ReplaceSel(text);
    }
    void Type(platform::TextBox box, const std::wstring& keys) const {
        for (wchar_t c : keys) SendMessageW(box.hwnd(), WM_CHAR, c, 0);
    }

    static inline SimulatedModem* com2 = nullptr;
    static inline SimulatedModem* com4 = nullptr;
    telvix::testing::ProgramFolder folder;
    std::unique_ptr<MainForm> form;
    platform::testkit::MsgBoxScript boxes;
};

TEST_F(MainFormTest, AFirstStartShowsTheDefaultsAndClosingWritesThem) {
    boxes.Then(platform::vbOK);
    Open();
    ASSERT_EQ(boxes.Calls().size(), 1u);
    EXPECT_EQ(boxes.Calls()[0].prompt, L"Bitte \u00fcberpr\u00fcfen Sie die Port-Einstellung.");
    EXPECT_EQ(boxes.Calls()[0].style, 32);
    EXPECT_EQ(form->Caption(), L"Telvix III");
    EXPECT_FALSE(form->Ctl<platform::OptionButton>(L"PortOpt", 0).Enabled());
    EXPECT_TRUE(form->Ctl<platform::OptionButton>(L"PortOpt", 1).Value());
    EXPECT_EQ(Box(L"ModemResetEdit").Text(), L"&F");
    EXPECT_EQ(Box(L"ModemInitEdit").Text(), L"V1 Q0 M1 L3 X0 E0 S1=0 S6=1 S8=1");
    EXPECT_EQ(FrameCaption(L"LineLenSliderFrame"), L"Linienl\u00e4nge: 65");
    EXPECT_EQ(FrameCaption(L"SpeedSliderFrame"), L"Modem-Speed: 1200");
    EXPECT_TRUE(form->Ctl<platform::OptionButton>(L"WahllverfahrenOpt", 0).Value());
    EXPECT_EQ(Tabs().Count(), 11);
    for (int n = 1; n <= 10; ++n) EXPECT_EQ(Tabs().TabCaption(n), std::to_wstring(n));
    EXPECT_EQ(Tabs().TabCaption(11), L"Optionen");
    EXPECT_EQ(Tabs().SelectedTab(), 1);
    EXPECT_TRUE(Box(L"Edit", kEditPlain).Visible());
    EXPECT_FALSE(Box(L"Edit", kEditWrapped).Visible());
    for (int box : {0, 1}) EXPECT_FLOAT_EQ(Box(L"Edit", box).FontSize(), 9.75f) << box;
    form->Ctl<platform::Button>(L"Command1", kEndButton).Press();
    EXPECT_FALSE(form->Loaded());
    EXPECT_EQ(folder.ReadIni(),
              L"[Data]\r\nComPort=2\r\nModemReset=&F\r\nModemInit=V1 Q0 M1 L3 X0 E0 S1=0 S6=1 S8=1\r\nModemSpeed=4\r\n"
              L"DialPuls=0\r\nLineLen=65\r\nUmbruch=0\r\nSkriptName1=1\r\nSkriptName2=2\r\nSkriptName3=3\r\n"
              L"SkriptName4=4\r\nSkriptName5=5\r\nSkriptName6=6\r\nSkriptName7=7\r\nSkriptName8=8\r\n"
              L"SkriptName9=9\r\nSkriptName10=10\r\nCurrSkript=1\r\n");
}

TEST_F(MainFormTest, EveryTextFitsItsControl) {
    boxes.Then(platform::vbOK);  // the port question of a first start
    Open();
    EXPECT_THAT(platform::testkit::CutTexts(form->hwnd()), ::testing::IsEmpty());
}

TEST_F(MainFormTest, TheOptionsPageTakesEffectAndIsStored) {
    folder.WriteIni(L"[Data]\r\nComPort=2\r\nCurrSkript=3\r\nSkriptText3=PAUSE 1\r\n");
    Open();
    EXPECT_EQ(Tabs().SelectedTab(), 3);
    EXPECT_EQ(Box(L"Edit", kEditPlain).Text(), L"PAUSE 1");
    Tabs().SetSelectedTab(11);
    EXPECT_FALSE(form->Ctl<platform::Button>(L"Command1", kProgramButton).Enabled());
    EXPECT_EQ(form->Ctl<platform::Label>(L"StatusDisplay").Text(), L" Bitte gew\u00fcnschte \u00c4nderungen vornehmen");
    Box(L"ModemResetEdit").SetText(L" atz");
    EXPECT_EQ(Box(L"ModemResetEdit").Text(), L"z");
    form->Ctl<platform::Slider>(L"SpeedSlider").SetValue(6);
    EXPECT_EQ(FrameCaption(L"SpeedSliderFrame"), L"Modem-Speed: 9600");
    form->Ctl<platform::Slider>(L"LineLenSlider").SetValue(120);
    EXPECT_EQ(FrameCaption(L"LineLenSliderFrame"), L"Linienl\u00e4nge: 120");
    form->Ctl<platform::OptionButton>(L"WahllverfahrenOpt", 1).SetValue(true);
    form->Ctl<platform::CheckBox>(L"MitUmbruchChk").SetValue(1);
    Box(L"SkriptName", 3).SetText(L"  Amt S\u00fcd");
    EXPECT_EQ(Tabs().TabCaption(3), L"  Amt S\u00fcd");
    form->Ctl<platform::OptionButton>(L"PortOpt", 3).SetValue(true);
    EXPECT_EQ(form->CurrentSettings().comPort, 2);  // taken when the page is left
    Tabs().SetSelectedTab(3);
    EXPECT_EQ(form->CurrentSettings().comPort, 4);
    EXPECT_TRUE(form->Ctl<platform::Button>(L"Command1", kProgramButton).Enabled());
    EXPECT_TRUE(Box(L"Edit", kEditWrapped).Visible());
    EXPECT_EQ(Box(L"Edit", kEditWrapped).Text(), L"PAUSE 1");  // loaded into the box with line wrap
    form->Unload();
    const std::wstring ini = folder.ReadIni();
    for (const wchar_t* line :
         {L"ComPort=4\r\n", L"ModemReset=z\r\n", L"ModemSpeed=6\r\n", L"DialPuls=1\r\n", L"LineLen=120\r\n",
          L"Umbruch=1\r\n", L"SkriptName3=  Amt S\u00fcd\r\n", L"CurrSkript=3\r\n", L"SkriptText3=PAUSE 1\r\n"}) {
        EXPECT_NE(ini.find(line), std::wstring::npos) << ::testing::PrintToString(std::wstring(line));
    }
    Open();  // and back
    EXPECT_TRUE(form->Ctl<platform::OptionButton>(L"WahllverfahrenOpt", 1).Value());
    EXPECT_TRUE(form->Ctl<platform::OptionButton>(L"PortOpt", 3).Value());
    EXPECT_EQ(Box(L"SkriptName", 3).Text(), L"  Amt S\u00fcd");
}

TEST_F(MainFormTest, ClosingOnTheOptionsPageKeepsThePortInEffect) {
    folder.WriteIni(L"[Data]\r\nComPort=2\r\n");
    Open();
    Tabs().SetSelectedTab(11);
    form->Ctl<platform::OptionButton>(L"PortOpt", 3).SetValue(true);
    form->Unload();
    EXPECT_NE(folder.ReadIni().find(L"ComPort=2\r\n"), std::wstring::npos);
}

TEST_F(MainFormTest, TheSaveQuestionDecidesWhatTheNextLoadShows) {
    folder.WriteIni(L"[Data]\r\nComPort=2\r\nSkriptName1=Zentrale\r\nSkriptText1=PAUSE 1\r\n");
    Open();
    Edit(Box(L"Edit", kEditPlain), L"AUFLEGEN");
    boxes.Then(platform::vbNo);
    Tabs().SetSelectedTab(2);
    ASSERT_EQ(boxes.Calls().size(), 1u);
    EXPECT_EQ(boxes.Calls()[0].prompt, L"M\u00f6chten Sie die \u00c4nderungen im Skript 'Zentrale' sichern?");
    EXPECT_EQ(boxes.Calls()[0].style, 4 + 32);
    Tabs().SetSelectedTab(1);
    EXPECT_EQ(Box(L"Edit", kEditPlain).Text(), L"PAUSE 1");
    EXPECT_EQ(boxes.Calls().size(), 1u);  // nothing changed: no question

    Edit(Box(L"Edit", kEditPlain), L"  W\u00c4HLE 1\r\nAUFLEGEN C:\\Neu\r\n");
    boxes.Then(platform::vbYes);
    Tabs().SetSelectedTab(2);
    EXPECT_NE(folder.ReadIni().find(L"SkriptText1=W\u00c4HLE 1\\N\\LAUFLEGEN C:\\\\Neu\\N\\L\r\n"), std::wstring::npos);
    Tabs().SetSelectedTab(1);
    EXPECT_EQ(Box(L"Edit", kEditPlain).Text(), L"W\u00c4HLE 1\r\nAUFLEGEN C:\\Neu\r\n");  // only blanks are trimmed
}

TEST_F(MainFormTest, EscapeInTheEditorKeepsThePageAndTheStoredScript) {
    folder.WriteIni(L"[Data]\r\nComPort=2\r\nSkriptName1=Zentrale\r\nSkriptText1=PAUSE 1\r\n");
    Open();
    const HWND page = form->Ctl<platform::PictureBox>(L"Layer", kEditorLayer).hwnd();
    Box(L"Edit", kEditPlain).SetFocus();
    platform::testkit::PressKey(VK_ESCAPE);
    ASSERT_TRUE(form->Loaded());
    EXPECT_TRUE(IsWindow(page));
    EXPECT_EQ(Box(L"Edit", kEditPlain).Text(), L"PAUSE 1");
    form->Ctl<platform::Button>(L"Command1", kEndButton).Press();
    EXPECT_NE(folder.ReadIni().find(L"SkriptText1=PAUSE 1\r\n"), std::wstring::npos);
}

TEST_F(MainFormTest, TabLeavesTheEditorAndNeverReachesItBehindTheOptionsPage) {
    boxes.Then(platform::vbOK);  // the port question of a first start
    Open();
    const HWND editor = Box(L"Edit", kEditPlain).hwnd();
    SetFocus(editor);
    platform::testkit::PressKey(VK_TAB);
    EXPECT_NE(platform::testkit::KeyFocus(), editor);
    SetFocus(editor);
    platform::testkit::PressKey(VK_TAB, platform::vbShiftMask);
    EXPECT_NE(platform::testkit::KeyFocus(), editor);
    Tabs().SetSelectedTab(11);
    Box(L"ModemInitEdit").SetFocus();
    for (int i = 0; i < 40; ++i) {
        platform::testkit::PressKey(VK_TAB);
        ASSERT_NE(platform::testkit::KeyFocus(), editor) << "after Tab " << i + 1;
        ASSERT_NE(platform::testkit::KeyFocus(), Box(L"Edit", kEditWrapped).hwnd()) << "after Tab " << i + 1;
    }
    EXPECT_EQ(Box(L"Edit", kEditPlain).Text(), L"");
}

TEST_F(MainFormTest, TheFramesAccessKeysLeadIntoThem) {
    boxes.Then(platform::vbOK);  // the port question of a first start
    Open();
    const auto Chosen = [&](const wchar_t* options) {
        return form->Ctl<platform::OptionButton>(options, 1).Value() ? 1 : 0;
    };
    Tabs().SetSelectedTab(11);
    Box(L"ModemInitEdit").SetFocus();
    const struct {
        wchar_t key;
        HWND lands;
    } cases[] = {
        {L'S', Box(L"SkriptName", 1).hwnd()},
        {L'W', form->Ctl<platform::OptionButton>(L"WahllverfahrenOpt", Chosen(L"WahllverfahrenOpt")).hwnd()},
        {L'M', form->Ctl<platform::OptionButton>(L"PortOpt", 1).hwnd()},  // the chosen port
    };
    for (const auto& c : cases) {
        platform::testkit::PressKey(static_cast<UINT>(c.key), platform::vbAltMask);
        EXPECT_EQ(platform::testkit::KeyFocus(), c.lands) << static_cast<char>(c.key);
    }
}

TEST_F(MainFormTest, AScriptLongerThanThirtyTwoThousandCharactersComesBackWhole) {
    std::wstring longScript;
    while (longScript.size() < 40000) longScript += L"MODEM ATS7=60\r\n";
    longScript += L"AUFLEGEN";
    folder.WriteIni(L"[Data]\r\nComPort=2\r\n");
    Open();
    Edit(Box(L"Edit", kEditPlain), longScript);
    boxes.Then(platform::vbYes);
    Tabs().SetSelectedTab(2);
    Tabs().SetSelectedTab(1);
    EXPECT_EQ(Box(L"Edit", kEditPlain).Text(), longScript);
}

TEST_F(MainFormTest, AReadOnlyIniFileIsReported) {
    folder.WriteIni(L"[Data]\r\nComPort=2\r\n");
    SetFileAttributesW(folder.Ini().c_str(), FILE_ATTRIBUTE_READONLY);
    Open();
    boxes.Then(platform::vbOK);
    form->Unload();
    ASSERT_EQ(boxes.Calls().size(), 1u);
    EXPECT_EQ(boxes.Calls()[0].style, 16);
    EXPECT_EQ(boxes.Calls()[0].prompt, L"Die Einstellungen konnten nicht gespeichert werden:\r" + folder.Ini() +
                                           L"\rDie Datei ist schreibgesch\u00FCtzt.");
    EXPECT_EQ(folder.ReadIni(), L"[Data]\r\nComPort=2\r\n");
}

TEST_F(MainFormTest, AReadOnlyIniFileIsReportedOncePerSave) {
    folder.WriteIni(L"[Data]\r\nComPort=2\r\nSkriptName1=Nacht\r\n");
    SetFileAttributesW(folder.Ini().c_str(), FILE_ATTRIBUTE_READONLY);
    Open();
    Edit(Box(L"Edit", kEditPlain), L"AUFLEGEN");
    boxes.Then(platform::vbYes).Then(platform::vbOK);
    EXPECT_FALSE(form->Unload());  // the script is still only in the editor
    boxes.Then(platform::vbNo).Then(platform::vbOK);
    EXPECT_TRUE(form->Unload());
    // The question, the script's save, the question again, the settings' save.
    ASSERT_EQ(boxes.Calls().size(), 4u);
    EXPECT_EQ(boxes.Calls()[1].style, 16);
    const std::wstring cause = L"\rDie Datei ist schreibgesch\u00FCtzt.";
    EXPECT_EQ(boxes.Calls()[1].prompt, L"Das Skript 'Nacht' konnte nicht gespeichert werden:\r" + folder.Ini() + cause);
    EXPECT_EQ(boxes.Calls()[3].prompt, L"Die Einstellungen konnten nicht gespeichert werden:\r" + folder.Ini() + cause);
}

// A script that cannot be stored (held open, read-only, a full disk) stays in the editor, still
// changed: neither another tab, nor "&Ende", nor the close box replaces it, and the next save
// stores it. The box names the cause.
TEST_F(MainFormTest, AScriptThatCannotBeStoredStaysInTheEditor) {
    for (const auto fault : platform::testkit::kWriteFaults) {
        SCOPED_TRACE(platform::testkit::Name(fault));
        folder.WriteIni(L"[Data]\r\nComPort=2\r\nSkriptName1=Zentrale\r\nSkriptText1=PAUSE 1\r\n");
        Open();
        Edit(Box(L"Edit", 0), L"AUFLEGEN");
        platform::testkit::MsgBoxScript boxes;
        for (int i = 0; i < 3; ++i) boxes.Then(platform::vbYes).Then(platform::vbOK);
        boxes.Then(platform::vbYes);
        {
            const auto failing = platform::testkit::Cause(fault, folder.Ini());
            Tabs().SetSelectedTab(2);
            EXPECT_EQ(Tabs().SelectedTab(), 1);
            form->Ctl<platform::Button>(L"Command1", kEndButton).Press();
            EXPECT_FALSE(form->Unload(platform::vbFormControlMenu));
            ASSERT_TRUE(form->Loaded());
            EXPECT_EQ(Box(L"Edit", 0).Text(), L"AUFLEGEN");
        }
        ASSERT_EQ(boxes.Calls().size(), 6u);  // three times the question and the failure
        for (size_t i = 1; i < 6; i += 2) {
            EXPECT_EQ(boxes.Calls()[i].style, 16);
            EXPECT_EQ(boxes.Calls()[i].prompt, L"Das Skript 'Zentrale' konnte nicht gespeichert werden:\r" +
                                                   folder.Ini() + L"\r" + platform::testkit::CauseOf(fault));
        }
        EXPECT_NE(folder.ReadIni().find(L"SkriptText1=PAUSE 1\r\n"), std::wstring::npos);
        form->Ctl<platform::Button>(L"Command1", kEndButton).Press();
        EXPECT_FALSE(form->Loaded());
        EXPECT_EQ(boxes.Calls().size(), 7u);
        EXPECT_NE(folder.ReadIni().find(L"SkriptText1=AUFLEGEN\r\n"), std::wstring::npos);
    }
}

// Settings that are there but cannot be read at start (held open by another program, a folder of
// that name) are reported with their cause before the port question; the program goes on with
// the defaults and leaves the file as it was at its end, even once it can be read again.
TEST_F(MainFormTest, SettingsThatCannotBeReadAreReportedAndNeverWrittenOver) {
    const std::string stored = toolbox::ToCp1252(
        L"[Data]\r\nComPort=2\r\nModemSpeed=2\r\nDialPuls=1\r\nSkriptName1=Zentrale\r\nSkriptName2=Zwei\r\n"
        L"CurrSkript=2\r\nSkriptText2=PAUSE 1\r\n");
    for (const auto fault : platform::testkit::kReadFaults) {
        SCOPED_TRACE(platform::testkit::Name(fault));
        platform::testkit::UnreadableFile unreadable(fault, folder.Ini(), stored);
        platform::testkit::MsgBoxScript boxes;
        boxes.Then(platform::vbOK).Then(platform::vbOK).WhileOpen([&](const platform::MsgBoxCall&) {
            unreadable.Release();  // the other program lets go
        });
        Open();
        EXPECT_EQ(Tabs().TabCaption(1), L"1");
        EXPECT_EQ(FrameCaption(L"SpeedSliderFrame"), L"Modem-Speed: 1200");
        form->Ctl<platform::Button>(L"Command1", kEndButton).Press();
        EXPECT_FALSE(form->Loaded());
        ASSERT_EQ(boxes.Calls().size(), 2u);
        EXPECT_EQ(boxes.Calls()[0].prompt, L"Die Einstellungen in \"" + folder.Ini() +
                                               L"\" k\u00f6nnen nicht gelesen werden.\r" +
                                               platform::testkit::CauseOf(fault) +
                                               L"\rTelvix III arbeitet mit den Grundeinstellungen weiter. Die "
                                               L"Einstellungen werden beim Beenden nicht gespeichert, damit die "
                                               L"Datei unver\u00e4ndert bleibt.");
        EXPECT_EQ(boxes.Calls()[0].style, platform::vbExclamation);
        EXPECT_EQ(boxes.Calls()[0].title, L"Telvix III");
        EXPECT_EQ(boxes.Calls()[1].prompt, L"Bitte \u00fcberpr\u00fcfen Sie die Port-Einstellung.");
        EXPECT_TRUE(unreadable.Untouched());
    }
}

// A read-only file of the user's named as the settings' temporary file once was stays as it is.
TEST_F(MainFormTest, SavingLeavesTheUsersFileOfALikeName) {
    folder.WriteIni(L"[Data]\r\nComPort=2\r\n");
    folder.Add(L"~Telvix.Ini.neu", "vom Benutzer");
    folder.SetReadOnly(L"~Telvix.Ini.neu", true);
    Open();
    form->Unload();
    EXPECT_TRUE(boxes.Calls().empty());
    EXPECT_NE(folder.ReadIni().find(L"CurrSkript=1\r\n"), std::wstring::npos);
    EXPECT_EQ(folder.Read(L"~Telvix.Ini.neu"), "vom Benutzer");
    EXPECT_EQ(folder.Names(), (std::set<std::wstring>{L"Telvix.Ini", L"~Telvix.Ini.neu"}));
    folder.SetReadOnly(L"~Telvix.Ini.neu", false);
}

TEST_F(MainFormTest, LettersAndSeparatorsExpandAndCtrlYCutsTheLine) {
    folder.WriteIni(L"[Data]\r\nComPort=2\r\nLineLen=5\r\n");
    Open();
    const auto edit = Box(L"Edit", kEditPlain);
    Type(edit, L"p 3\r");
    Type(edit, L"xe ");
    Type(edit, L"\r- ");
    Type(edit, L"w 12 e ");
    EXPECT_EQ(edit.Text(), L"PAUSE 3\r\nxe \r\n-----\r\nW\u00c4HLE 12 ERDTASTE\r\n");
    EXPECT_EQ(edit.SelStart(), static_cast<int>(edit.Text().size()));

    edit.SetText(L"eins\r\nzwei\r\ndrei");
    edit.SetSel(8, 0);
    Type(edit, L"\x19");
    EXPECT_EQ(edit.Text(), L"eins\r\ndrei");
    EXPECT_EQ(platform::ClipboardText(), L"zwei\r\n");
    EXPECT_EQ(edit.SelStart(), 6);
    Type(edit, L"\x19");
    EXPECT_EQ(edit.Text(), L"eins\r\n");
    EXPECT_EQ(platform::ClipboardText(), L"drei");
    boxes.Then(platform::vbNo);  // the changed script is not kept
    EXPECT_TRUE(form->Unload());
    ASSERT_EQ(boxes.Calls().size(), 1u);
    EXPECT_EQ(boxes.Calls()[0].prompt, L"M\u00f6chten Sie die \u00c4nderungen im Skript '1' sichern?");
}

TEST_F(MainFormTest, TheStatusLineNamesWhatTheMouseIsOver) {
    folder.WriteIni(L"[Data]\r\nComPort=2\r\n");
    Open();
    const std::wstring editor = L" Editor f\u00fcr das aktuelle Telefonanlagen-Programm";
    struct Case {
        const wchar_t* control;
        int index;
        std::wstring status;
    };
    const Case cases[] = {
        {L"Command1", kProgramButton, L" Programm an die Telefonanlage schicken bzw. Programmierung abbrechen"},
        {L"Command1", kInfoButton, L" Programmanleitung und Zusatzinfos"},
        {L"Command1", kEndButton, L" Programm beenden"},
        {L"Edit", kEditPlain, editor},
        {L"TabStrip1", -1, L" Auswahl der verschiedenen Skripts bzw. Zugang zu den Optionen"},
        {L"StatusDisplay", -1, L" Statuszeile"},
        {L"WrapFrame", -1, editor},
        {L"DialFrame", -1, editor},  // the other frames leave the status line as it is
    };
    const auto status = form->Ctl<platform::Label>(L"StatusDisplay");
    status.SetText(L"");
    for (const auto& c : cases) {
        SendMessageW(form->Ctl<platform::Control>(c.control, c.index).hwnd(), WM_MOUSEMOVE, 0, MAKELPARAM(2, 2));
        EXPECT_EQ(status.Text(), c.status) << c.control << c.index;
    }
}

TEST_F(MainFormTest, InfoShowsTheAboutBox) {
    folder.WriteIni(L"[Data]\r\nComPort=2\r\n");
    Open();
    boxes.Then(platform::vbOK);
    form->Ctl<platform::Button>(L"Command1", kInfoButton).Press();
    ASSERT_EQ(boxes.Calls().size(), 1u);
    EXPECT_EQ(boxes.Calls()[0].title, L"Telvix III");
    EXPECT_EQ(boxes.Calls()[0].style, 64);
    EXPECT_EQ(boxes.Calls()[0].prompt,
              toolbox::PlainAboutMessage(L"Programmierhilfe f\u00fcr Telefonanlagen via Modem.", L"1996 - 1998"));
}

TEST_F(MainFormTest, AnUnknownStartParameterIsRefusedWithoutWritingSettings) {
    folder.WriteIni(L"[Data]\r\nComPort=2\r\n");
    boxes.Then(platform::vbOK);
    Open(L"123");
    ASSERT_TRUE(platform::testkit::PumpUntil([&] { return !form->Loaded(); }));
    ASSERT_EQ(boxes.Calls().size(), 1u);
    EXPECT_EQ(boxes.Calls()[0].style, 16);
    EXPECT_EQ(boxes.Calls()[0].prompt.substr(0, 70),
              L"Telvix III wurde mit dem unbekannten Startparameter\r'123' aufgerufen.\r");
    EXPECT_EQ(form->ExitCode(), 2);
    EXPECT_EQ(folder.ReadIni(), L"[Data]\r\nComPort=2\r\n");
}

}  // namespace
