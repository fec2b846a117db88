#include "phone-book/core/DataFileFormat.h"
#include "phone-book/core/Entry.h"
#include "phone-book/core/Texts.h"
#include "phone-book/tests/MainFormTest.h"
#include "platform/codes/KeyCodes.h"
#include "platform/files/FileError.h"
#include "platform/testing/FileFaults.h"
#include "platform/testing/TextFit.h"
#include "toolbox/core/Cp1252.h"

#include <gmock/gmock.h>

using namespace wendal;
using namespace platform;
using namespace platform::testkit;
using wendal::testing::MainFormTest;

namespace {

std::string FirstStartBytes() {
    PhoneBook book;
    return FormatDataFile(book);
}

// Fills the entry dialog and presses one of its buttons.
ModalScript FillEntry(const std::wstring& name, const std::wstring& number, int zero, int button = kEntryOk) {
    return ModalScript([=](Form& f) {
        f.Ctl<TextBox>(L"Text1", kNameField).SetText(name);
        f.Ctl<TextBox>(L"Text1", kNumberField).SetText(number);
        f.Ctl<CheckBox>(L"ZeroChk").SetValue(zero);
        f.Ctl<Button>(L"Command1", button).Press();
    });
}

}  // namespace

TEST_F(MainFormTest, FirstStartWritesTheFileBeforeItsMessageAndShowsTheOptions) {
    std::vector<MsgBoxCall> calls;
    bool fileWasThere = false;
    {
        MsgBoxScript boxes;
        boxes.Then(vbOK).WhileOpen([&](const MsgBoxCall&) { fileWasThere = FileExists(kDataFile); });
        Start();
        calls = boxes.Calls();
    }

    EXPECT_EQ(ReadFile(kDataFile), FirstStartBytes());
    EXPECT_FALSE(FileExists(kBackupFile));
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_TRUE(fileWasThere);
    EXPECT_EQ(calls[0].prompt,
              L"Es wurde eine neue Telefon- und Einstellungendatei angelegt.\r"
              L"Sie sollten daher die Programmeinstellungen jetzt überprüfen!");
    EXPECT_EQ(calls[0].style, vbInformation);
    EXPECT_EQ(calls[0].title, L"Wendal");
    EXPECT_EQ(form->PicActiv(), kOptionsPage);
    EXPECT_EQ(form->Ctl<TextBox>(L"Text1", kInternationalPrefixBox).Text(), L"00");
    EXPECT_FALSE(form->Visible());
}

TEST_F(MainFormTest, ExistingFileStartsHiddenWithSortedLists) {
    StartWith(
        "1,\"zorn\",\"49 1\",1\r\n1,\"Meier, Eva\",\"49 2\",0\r\n1,\"Adler\",\"41 3\",1\r\n2,\"Bach\",\"1 4\",1\r\n");
    EXPECT_FALSE(form->Visible());
    EXPECT_EQ(form->PicActiv(), 1);
    EXPECT_EQ(Names(1), (std::vector<std::wstring>{L"Adler", L"Meier, Eva", L"zorn"}));
    EXPECT_EQ(Names(2), std::vector<std::wstring>{L"Bach"});
    EXPECT_EQ(form->Ctl<TabStrip>(L"TabStrip1").TabCaption(2), L"Kunden");
    EXPECT_EQ(form->Ctl<TabStrip>(L"TabStrip1").TabCaption(5), L"Optionen");
    EXPECT_FALSE(FileExists(kBackupFile));  // reading writes nothing
    List(1).SetListIndex(2);
    EXPECT_EQ(form->Ctl<StatusBar>(L"StatusBar1").Text(), L"49 1");
}

TEST_F(MainFormTest, AStartAfterASaveStoppedBetweenItsRenamesGoesOnWithTheNewFile) {
    const std::string header = "[WENDAL VERSION 2.2]\r\n" + wendal::testing::kCardsAndSettings;
    const std::string newer = header + "1,\"Neu\",\"49 1\",1\r\n", previous = header + "1,\"Bisher\",\"49 1\",1\r\n";
    WriteFile(kTempFile, newer);
    WriteFile(kBackupFile, previous);
    WriteFile(kOldBackupFile, header);
    MsgBoxScript boxes;  // nothing to say: no box
    Start();
    EXPECT_TRUE(boxes.Calls().empty());
    EXPECT_EQ(Names(1), std::vector<std::wstring>{L"Neu"});
    EXPECT_EQ(ReadFile(kDataFile), newer);
    EXPECT_EQ(ReadFile(kBackupFile), previous);
    EXPECT_FALSE(FileExists(kTempFile));
    EXPECT_FALSE(FileExists(kOldBackupFile));
}

TEST_F(MainFormTest, EveryTextFitsItsControl) {
    StartWith("1,\"Adler\",\"41 3\",1\r\n");
    EXPECT_THAT(platform::testkit::CutTexts(form->hwnd()), ::testing::IsEmpty());
}

TEST_F(MainFormTest, IncompatibleFileEndsTheProgramUntouched) {
    const std::string bytes = "[wendal version 2.2]\r\n" + wendal::testing::kCardsAndSettings;
    WriteFile(kDataFile, bytes);
    MsgBoxScript boxes;
    boxes.Then(vbOK);
    Start();
    EXPECT_TRUE(PumpUntil([&] { return !form->Loaded(); }));
    ASSERT_EQ(boxes.Calls().size(), 1u);
    EXPECT_EQ(boxes.Calls()[0].prompt,
              L"Die Telefonliste ist nicht kompatibel und\rkann daher nicht eingelesen werden.\r\r"
              L"Das Programm wird abgebrochen");
    EXPECT_EQ(boxes.Calls()[0].style, vbCritical);
    EXPECT_EQ(ReadFile(kDataFile), bytes);
    EXPECT_FALSE(FileExists(kBackupFile));
}

TEST_F(MainFormTest, AFileThatCannotBeReadIsReportedWithItsCauseAndLeftAlone) {
    const std::string bytes = "[WENDAL VERSION 2.2]\r\n" + wendal::testing::kCardsAndSettings;
    WriteFile(kDataFile, bytes);
    MsgBoxScript boxes;
    boxes.Then(vbOK);
    {
        platform::testkit::HeldFile held(std::filesystem::absolute(kDataFile).wstring());
        Start();
        EXPECT_TRUE(PumpUntil([&] { return !form->Loaded(); }));
    }
    ASSERT_EQ(boxes.Calls().size(), 1u);
    EXPECT_EQ(boxes.Calls()[0].prompt,
              L"Die Telefonliste kann nicht gelesen werden.\r"
              L"Die Datei wird von einem anderen Programm benutzt.\r\r"
              L"Das Programm wird abgebrochen");
    EXPECT_EQ(boxes.Calls()[0].style, vbCritical);
    EXPECT_EQ(ReadFile(kDataFile), bytes);
    EXPECT_FALSE(FileExists(kBackupFile));
}

TEST_F(MainFormTest, ALostPhoneBookIsTakenBackFromItsBackupAndSaysSo) {
    const std::string backup =
        "[WENDAL VERSION 2.2]\r\n" + wendal::testing::kCardsAndSettings + "1,\"Adler\",\"41 3\",1\r\n";
    WriteFile(kBackupFile, backup);
    {
        MsgBoxScript boxes;
        boxes.Then(vbOK);
        Start();
        ASSERT_EQ(boxes.Calls().size(), 1u);
        EXPECT_EQ(boxes.Calls()[0].prompt,
                  L"Die Telefon- und Einstellungendatei WENDAL.DAT fehlte\r"
                  L"und wurde aus ihrer Sicherungskopie wiederhergestellt.\r"
                  L"Die zuletzt vorgenommenen Änderungen fehlen darin möglicherweise.");
        EXPECT_EQ(boxes.Calls()[0].style, vbInformation);
        EXPECT_EQ(boxes.Calls()[0].title, L"Wendal");
    }
    EXPECT_EQ(Names(1), std::vector<std::wstring>{L"Adler"});
    EXPECT_EQ(form->PicActiv(), 1);
    EXPECT_EQ(ReadFile(kDataFile), backup);
    EXPECT_EQ(ReadFile(kBackupFile), backup);
    // The next save keeps the phone book taken back as its backup.
    EXPECT_TRUE(form->SaveDataFile());
    EXPECT_EQ(ReadFile(kBackupFile), backup);
}

TEST_F(MainFormTest, AFolderInThePlaceOfThePhoneBookIsReportedWithItsCauseAndNothingIsMade) {
    std::filesystem::create_directory(kDataFile);
    MsgBoxScript boxes;
    boxes.Then(vbOK);
    Start();
    EXPECT_TRUE(PumpUntil([&] { return !form->Loaded(); }));
    ASSERT_EQ(boxes.Calls().size(), 1u);
    EXPECT_EQ(boxes.Calls()[0].prompt, UnreadableMessage(DescribeFileError(ERROR_ACCESS_DENIED, kDataFile)));
    EXPECT_EQ(boxes.Calls()[0].style, vbCritical);
    EXPECT_TRUE(std::filesystem::is_directory(kDataFile));
    std::vector<std::filesystem::path> names;
    for (const auto& entry : std::filesystem::directory_iterator(".")) names.push_back(entry.path().filename());
    EXPECT_EQ(names, std::vector<std::filesystem::path>{kDataFile});
}

TEST_F(MainFormTest, AFirstStartWhoseSaveFailsSaysThatNoFileWasMade) {
    std::filesystem::create_directory(kTempFile);  // the new file cannot be written
    MsgBoxScript boxes;
    boxes.Then(vbOK).Then(vbOK);
    Start();
    ASSERT_EQ(boxes.Calls().size(), 1u);
    EXPECT_EQ(boxes.Calls()[0].prompt,
              L"Die Telefonliste konnte nicht gespeichert werden.\rDer Zugriff wurde verweigert.\r"
              L"Es wurde keine Datei angelegt.");
    EXPECT_EQ(boxes.Calls()[0].style, vbCritical);
    EXPECT_FALSE(FileExists(kDataFile));
    EXPECT_EQ(form->PicActiv(), kOptionsPage);
    form->Unload(vbFormCode);  // saves the options page, and fails again
    ASSERT_EQ(boxes.Calls().size(), 2u);
    EXPECT_EQ(boxes.Calls()[1].prompt, boxes.Calls()[0].prompt);
}

TEST_F(MainFormTest, Version20FileIsRewrittenAtOnce) {
    const std::string old = "[WENDAL VERSION 2.0]\r\n" + wendal::testing::kCardsAndSettings +
                            "1,\"Zorn\",\"49 1\"\r\n1,\"Adler\",\"41 2\"\r\n";
    WriteFile(kDataFile, old);
    Start();
    EXPECT_EQ(ReadFile(kBackupFile), old);
    EXPECT_EQ(ReadFile(kDataFile), "[WENDAL VERSION 2.2]\r\n" + wendal::testing::kCardsAndSettings +
                                       "1,\"Adler\",\"41 2\",1\r\n1,\"Zorn\",\"49 1\",1\r\n");
}

TEST_F(MainFormTest, ANulByteInTheFileCostsOnlyThatByteAtTheNextSave) {
    StartWith(std::string("1,\"Nu\0ll\",\"222\",1\r\n", 19));
    EXPECT_EQ(Names(1), std::vector<std::wstring>{L"Null"});
    form->SaveDataFile();
    EXPECT_EQ(ReadFile(kDataFile),
              "[WENDAL VERSION 2.2]\r\n" + wendal::testing::kCardsAndSettings + "1,\"Null\",\"222\",1\r\n");
}

TEST_F(MainFormTest, OptionsAreSavedWhenThePageIsLeftNotWhenTheWindowIsClosed) {
    StartWith("1,\"Adler\",\"41 3\",1\r\n");
    const std::string before = ReadFile(kDataFile);
    SelectTab(kOptionsPage);
    EXPECT_EQ(form->Ctl<StatusBar>(L"StatusBar1").Text(), L"Bitte gewünschte Änderungen vornehmen");
    EXPECT_EQ(form->Ctl<ListBox>(L"List1").ListCount(), 9);
    EXPECT_EQ(TeilnehmerName(form->Ctl<ListBox>(L"List1").List(0)), L"Adler");
    EXPECT_EQ(form->Ctl<ListBox>(L"List1").List(1), L"Beispiel-Eintrag # 2");

    form->Ctl<TextBox>(L"Text2", 2).SetText(L"Lieferanten");
    form->Ctl<TextBox>(L"Text1", kOutsideLinePrefixBox).SetText(L" 0 ");
    form->Ctl<OptionButton>(L"Opt", 3).SetValue(true);
    form->Ctl<Slider>(L"Slider1").SetValue(16);
    EXPECT_GT(form->Ctl<ListBox>(L"List1").FontSize(), 15);  // the preview follows at once
    EXPECT_LT(List(1).FontSize(), 13);                       // the lists only when the page is left

    SendMessageW(form->hwnd(), WM_CLOSE, 0, 0);
    EXPECT_TRUE(form->Loaded());
    EXPECT_FALSE(form->Visible());
    EXPECT_EQ(ReadFile(kDataFile), before);

    SelectTab(2);
    EXPECT_EQ(form->PicActiv(), 2);
    EXPECT_EQ(form->Ctl<TabStrip>(L"TabStrip1").TabCaption(2), L"Lieferanten");
    EXPECT_EQ(form->CurrentSettings().outsideLinePrefix, L"0");
    EXPECT_EQ(form->CurrentSettings().comPort, 3);
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(List(i).FontSize(), form->Ctl<ListBox>(L"List1").FontSize()) << i;
    EXPECT_EQ(form->Ctl<StatusBar>(L"StatusBar1").Text(), L"Doppelklick für Anwahl oder rechte Maustaste für Menü");
    const std::string saved = ReadFile(kDataFile);
    EXPECT_EQ(ReadFile(kBackupFile), before);
    // 16 points become whole pixels: the file keeps the size the font reports (15.75 at 96 dpi).
    const std::string size = toolbox::ToCp1252(FormatFontSize(List(1).FontSize()));
    EXPECT_NE(saved.find("3,0,0,\"0\",0,\"00\",\"49\"," + size + ",\"\",\"\",0\r\n\"Firma\"\r\n\"Lieferanten\"\r\n"),
              std::string::npos)
        << saved;
}

TEST_F(MainFormTest, EndingFromTheTrayMenuSavesTheOptionsPage) {
    StartWith("");
    SelectTab(kOptionsPage);
    form->Ctl<TextBox>(L"Text3").SetText(L"X3");
    form->FireMenuClick(L"pum2", kPum2End);
    EXPECT_FALSE(form->Loaded());
    EXPECT_NE(ReadFile(kDataFile).find(",\"X3\","), std::string::npos);
}

TEST_F(MainFormTest, EntryDialog) {
    StartWith("1,\"Meier\",\"49 2\",0\r\n1,\"Zorn\",\"49 3\",1\r\n");
    {
        auto dialog = FillEntry(L"  Bach ", L" 49 30 1 ", 1);
        form->FireMenuClick(L"pum", kPumInsert);
    }
    EXPECT_EQ(Names(1), (std::vector<std::wstring>{L"Bach", L"Meier", L"Zorn"}));
    EXPECT_EQ(List(1).List(0), ItemText(MakeEntry(L"Bach", L"49 30 1", 1)));
    EXPECT_NE(ReadFile(kDataFile).find("1,\"Bach\",\"49 30 1\",1\r\n"), std::string::npos);

    // A changed name moves the entry to its new place.
    List(1).SetListIndex(0);
    {
        auto dialog = FillEntry(L"Xaver", L"49 30 1", 0);
        form->FireMenuClick(L"pum", kPumChange);
    }
    EXPECT_EQ(Names(1), (std::vector<std::wstring>{L"Meier", L"Xaver", L"Zorn"}));
    EXPECT_EQ(ZeroFlag(List(1).List(1)), 0);

    // Cancel changes nothing; a new entry with an empty number adds nothing but saves.
    List(1).SetListIndex(0);
    {
        auto dialog = FillEntry(L"Neu", L"1", 1, kEntryCancel);
        form->FireMenuClick(L"pum", kPumChange);
    }
    EXPECT_EQ(Names(1).size(), 3u);
    const std::string before = ReadFile(kDataFile);
    {
        auto dialog = FillEntry(L"Leer", L"", 1);
        form->FireMenuClick(L"pum", kPumInsert);
    }
    EXPECT_EQ(Names(1).size(), 3u);
    EXPECT_EQ(ReadFile(kBackupFile), before);
}

TEST_F(MainFormTest, ChangingAnEntryWithEmptyNameAndNumberDoesNotDuplicateIt) {
    StartWith("1,\"\",\"\",1\r\n");
    List(1).SetListIndex(0);
    auto dialog = FillEntry(L"Jetzt", L"49 1", 1);
    form->FireMenuClick(L"pum", kPumChange);
    EXPECT_EQ(Names(1), std::vector<std::wstring>{L"Jetzt"});
}

TEST_F(MainFormTest, ChangingOpensWithTheOldNameSelectedSoTypingReplacesIt) {
    StartWith("1,\"Neu, Anna\",\"49 1\",1\r\n");
    List(1).SetListIndex(0);
    auto dialog = ModalScript([](Form& f) {
        const HWND name = f.Ctl<TextBox>(L"Text1", kNameField).hwnd();
        for (wchar_t c : std::wstring(L"Neu, Berta")) SendMessageW(name, WM_CHAR, c, 0);
        f.Ctl<Button>(L"Command1", kEntryOk).Press();
    });
    form->FireMenuClick(L"pum", kPumChange);
    EXPECT_EQ(Names(1), std::vector<std::wstring>{L"Neu, Berta"});
}

TEST_F(MainFormTest, DeleteAsksFirst) {
    StartWith("1,\"Adler\",\"41 3\",1\r\n1,\"Bach\",\"49 1\",1\r\n");
    List(1).SetListIndex(1);
    {
        MsgBoxScript boxes;
        boxes.Then(vbNo);
        form->FireMenuClick(L"pum", kPumDelete);
        ASSERT_EQ(boxes.Calls().size(), 1u);
        EXPECT_EQ(boxes.Calls()[0].prompt, L"Soll der folgende Eintrag wirklich gelöscht werden?\r\rBach (49 1)");
        EXPECT_EQ(boxes.Calls()[0].style, vbYesNo | vbQuestion | vbDefaultButton2);
        EXPECT_EQ(boxes.Calls()[0].title, L"Eintrag löschen");
    }
    EXPECT_EQ(Names(1).size(), 2u);
    {
        MsgBoxScript boxes;
        boxes.Then(vbYes);
        form->FireMenuClick(L"pum", kPumDelete);
        EXPECT_EQ(boxes.Calls().size(), 1u);
    }
    EXPECT_EQ(Names(1), std::vector<std::wstring>{L"Adler"});
    EXPECT_EQ(ReadFile(kDataFile).find("Bach"), std::string::npos);
}

TEST_F(MainFormTest, FailedSaveIsReportedAndKeepsBothFiles) {
    StartWith("1,\"Adler\",\"41 3\",1\r\n");
    WriteFile(kBackupFile, "bak");
    const std::string dat = ReadFile(kDataFile);
    std::filesystem::create_directory(kTempFile);  // the new file cannot be written
    List(1).SetListIndex(0);
    MsgBoxScript boxes;
    boxes.Then(vbYes).Then(vbOK);
    form->FireMenuClick(L"pum", kPumDelete);
    ASSERT_EQ(boxes.Calls().size(), 2u);
    EXPECT_EQ(boxes.Calls()[1].style, vbCritical);
    EXPECT_EQ(boxes.Calls()[1].title, L"Wendal");
    EXPECT_EQ(boxes.Calls()[1].prompt, SaveFailedMessage(L"Der Zugriff wurde verweigert.", true, true));
    EXPECT_EQ(ReadFile(kDataFile), dat);
    EXPECT_EQ(ReadFile(kBackupFile), "bak");
}

// The box names the cause: the file held open by another program, a full disk.
TEST_F(MainFormTest, AFailedSaveNamesItsCause) {
    for (const WriteFault fault : {WriteFault::HeldOpen, WriteFault::DiskFull}) {
        SCOPED_TRACE(Name(fault));
        StartWith("1,\"Adler\",\"41 3\",1\r\n1,\"Bach\",\"42\",1\r\n");
        const std::string dat = ReadFile(kDataFile);
        List(1).SetListIndex(0);
        MsgBoxScript boxes;
        boxes.Then(vbYes).Then(vbOK);
        {
            const auto failing = Cause(fault, std::filesystem::absolute(kDataFile).wstring());
            form->FireMenuClick(L"pum", kPumDelete);
        }
        ASSERT_EQ(boxes.Calls().size(), 2u);
        // No save before this one: there is no backup yet.
        EXPECT_EQ(boxes.Calls()[1].prompt, SaveFailedMessage(CauseOf(fault), true, false));
        EXPECT_EQ(ReadFile(kDataFile), dat);
        form->Unload(vbFormCode);
    }
}

TEST_F(MainFormTest, RightClickWithoutSelectionDisablesChangeAndDelete) {
    StartWith("1,\"Adler\",\"41 3\",1\r\n");
    std::vector<bool> enabled;
    PopupScript popups;
    popups.WhileOpen([&] {
        for (int i = 1; i <= 3; ++i) enabled.push_back(form->Menu(L"pum", i).Enabled());
    });
    EventArgs args;
    args.index = 1;
    args.button = vbRightButton;
    form->Fire(L"NamList", Event::MouseDown, args);
    List(1).SetListIndex(0);
    form->Fire(L"NamList", Event::MouseDown, args);
    EXPECT_EQ(enabled, (std::vector<bool>{true, false, false, true, true, true}));
    EXPECT_EQ(popups.Opened(), (std::vector<std::wstring>(2, L"pummain/pum")));
}

TEST_F(MainFormTest, EnterMovesThroughTheEntryDialogAndConfirmsOnTheOkButton) {
    StartWith("");
    std::vector<int> keysLeft;
    auto dialog = ModalScript([&](Form& f) {
        f.Show();
        f.Ctl<TextBox>(L"Text1", kNameField).SetText(L"Bach");
        f.Ctl<TextBox>(L"Text1", kNumberField).SetText(L"49 1");
        for (int index : {kNameField, kNumberField}) {
            int key = kEnter;
            EventArgs args;
            args.index = index;
            args.key = &key;
            f.Fire(L"Text1", Event::KeyPress, args);
            keysLeft.push_back(key);
        }
        EXPECT_TRUE(f.Loaded());
        // The window has no default button: Enter on the focused one presses it.
        EXPECT_EQ(KeyFocus(), f.Ctl<Button>(L"Command1", kEntryOk).hwnd());
        PressKey(VK_RETURN);
    });
    form->FireMenuClick(L"pum", kPumInsert);
    EXPECT_EQ(keysLeft, (std::vector<int>{0, 0}));  // Enter is not typed into the boxes
    EXPECT_EQ(Names(1), std::vector<std::wstring>{L"Bach"});
}

TEST_F(MainFormTest, WindowsShuttingDownSavesTheOptionsPage) {
    StartWith("");
    SelectTab(kOptionsPage);
    form->Ctl<TextBox>(L"Text5").SetText(L"33");
    EXPECT_TRUE(SendMessageW(form->hwnd(), WM_QUERYENDSESSION, 0, 0));
    SendMessageW(form->hwnd(), WM_ENDSESSION, TRUE, 0);
    EXPECT_FALSE(form->Loaded());
    EXPECT_NE(ReadFile(kDataFile).find(",\"33\",0\r\n"), std::string::npos);
}

TEST_F(MainFormTest, TabAndCtrlTabOnTheOptionsPageNeverReachTheCoveredLists) {
    StartWith("1,\"Adler\",\"41 3\",1\r\n");
    form->Show();
    SelectTab(kOptionsPage);
    const auto onCoveredPage = [&] {
        for (int page = 1; page <= 4; ++page)
            if (IsChild(form->Ctl<PictureBox>(L"Picture1", page).hwnd(), platform::testkit::KeyFocus())) return true;
        return false;
    };
    for (int shift : {0, int{vbCtrlMask}, int{vbShiftMask}}) {
        SetFocus(form->Ctl<CheckBox>(L"UebergabeChk").hwnd());
        for (int i = 0; i < 30; ++i) {
            platform::testkit::PressKey(VK_TAB, shift);
            ASSERT_FALSE(onCoveredPage()) << "shift " << shift << ", Tab " << i + 1;
        }
    }
}

TEST_F(MainFormTest, EscapeInTheModemAnswerKeepsItsFrameAndTabLeavesIt) {
    StartWith("1,\"Adler\",\"41 3\",1\r\n");
    form->Show();
    SelectTab(kOptionsPage);
    const HWND answer = form->Ctl<TextBox>(L"Text4").hwnd();
    const HWND frame = form->Ctl<Frame>(L"Frame1", kModemAnswerFrame).hwnd();
    SetFocus(answer);
    platform::testkit::PressKey(VK_ESCAPE);
    ASSERT_TRUE(form->Loaded());
    EXPECT_TRUE(IsWindow(frame));
    EXPECT_TRUE(IsWindowVisible(answer));
    platform::testkit::PressKey(VK_TAB);
    EXPECT_NE(platform::testkit::KeyFocus(), answer);
}
