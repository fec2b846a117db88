// Brevix's window in-process under Wine: its files, lists, popup menu, dialogs, options and
// help window.
#include "mail-recipients/tests/MainFormTest.h"
#include "mail-recipients/core/LineFiles.h"
#include "mail-recipients/core/Texts.h"
#include "platform/forms/Runtime.h"
#include "platform/testing/FileFaults.h"

#include <cmath>
#include <fstream>

using namespace brevix;
using namespace brevix::testing;
using namespace platform;
using namespace platform::testkit;

TEST_F(MainFormTest, WithoutFilesTheWindowOpensCentredAndClosingWritesOnlyTheOptions) {
    Start();
    EXPECT_EQ(form->Caption(), L"Brevix");
    EXPECT_NEAR(form->Left(), static_cast<int>(ScreenWidth() - form->Width()) / 2, 1);
    EXPECT_NEAR(form->Top(), static_cast<int>(ScreenHeight() - form->Height()) / 2, 1);
    EXPECT_EQ(form->Ctl<CheckBox>(L"AllwaysOnTop").Value(), 0);
    EXPECT_FALSE(TransferEnabled());
    const auto left = static_cast<long>(std::lrint(form->Left())), top = static_cast<long>(std::lrint(form->Top()));
    Close();
    EXPECT_FALSE(form->Loaded());
    EXPECT_FALSE(folder.Exists(kRecipientFile));
    EXPECT_FALSE(folder.Exists(kClientFile));
    EXPECT_EQ(folder.Read(kOptionsFile), "[Optionen]\r\nX=" + std::to_string(left) + "\r\nY=" + std::to_string(top) +
                                             "\r\nImmerOben=0\r\nClient=-1\r\n");
}

TEST_F(MainFormTest, StoredListsLoadSortedAndAChangeSavesThemInThatOrder) {
    folder.Add(kRecipientFile, kRecipients);
    const std::string clients = "Zeta\r\nZ\r\n{$}\r\n\r\nAlpha\r\nA\r\n{@}\r\n\r\n";
    folder.Add(kClientFile, clients);
    folder.Add(kOptionsFile, "[Optionen]\r\nX=600\r\nY=450\r\nImmerOben=1\r\nClient=1\r\n");
    Start();
    EXPECT_EQ(Names(L"AdrList"), (std::vector<std::wstring>{L"Becker", L"Maier, Anna", L"Zander"}));
    EXPECT_EQ(Names(L"McList"), (std::vector<std::wstring>{L"Alpha", L"Zeta"}));
    EXPECT_EQ(form->Ctl<ListBox>(L"McList").ListIndex(), 1);
    EXPECT_NEAR(form->Left(), 600, 15);
    EXPECT_NEAR(form->Top(), 450, 15);
    EXPECT_EQ(form->Ctl<CheckBox>(L"AllwaysOnTop").Value(), 1);
    EXPECT_TRUE(GetWindowLongW(form->hwnd(), GWL_EXSTYLE) & WS_EX_TOPMOST);

    SelectRecipients({1});
    EXPECT_EQ(form->Ctl<Label>(L"AdrDisplay").Text(), L" anna@x.de");
    EXPECT_TRUE(TransferEnabled());

    {  // A new recipient, typed with blanks and a pasted line break.
        PopupChoice menu(*form, kInsertEntry);
        auto dialog = FillDialog({L"  Adler  ", L" a@\r\nx.de ", L" Notiz\r\nzwei "});
        RightClick(L"AdrList");
        EXPECT_EQ(menu.DefaultItem(), L"pum");
    }
    EXPECT_EQ(Names(L"AdrList"), (std::vector<std::wstring>{L"Adler", L"Becker", L"Maier, Anna", L"Zander"}));
    EXPECT_TRUE(form->AdrDirty());
    Close();
    EXPECT_EQ(folder.Read(kRecipientFile),
              "Adler\r\na@x.de\r\nNotiz\\N\\Lzwei\r\n"
              "Becker\r\nb@x.de\r\n\r\n"
              "Maier, Anna\r\nanna@x.de\r\nZeile 1\\N\\LZeile 2\r\n"
              "Zander\r\nz@x.de\r\n\r\n");
    EXPECT_EQ(folder.Read(kClientFile), clients);  // unchanged: not written
    EXPECT_NE(folder.Read(kOptionsFile).find("ImmerOben=1\r\nClient=1\r\n"), std::string::npos);
}

// The lists keep their records where a sorted list of the platform puts their item texts: by the
// whole text (the name, then the hidden fields) in the system's order, letter case aside.
TEST_F(MainFormTest, TheListsKeepTheOrderOfThePlatformsSortedLists) {
    const wchar_t* names[] = {L"Zander",      L"adler",     L"\u00C4rger", L"Adler",     L"\u00D6l",  L"oma",
                              L"M\u00FCller", L"Mueller",   L"O'Neil",     L"Oneil",     L"de Vries", L"Devries",
                              L"1. FC",       L"Anna-Lena", L"Annalena",   L"Anna Lena", L"anna",     L"Anna"};
    std::vector<Recipient> records;
    for (const wchar_t* name : names) records.push_back({name, std::to_wstring(records.size()) + L"@x.de", L""});
    folder.Add(kRecipientFile, FormatRecipients(records));
    HWND sorted =
        CreateWindowW(L"LISTBOX", L"", LBS_SORT | LBS_HASSTRINGS, 0, 0, 100, 100, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(sorted, nullptr);
    const std::shared_ptr<void> destroy(nullptr, [&](void*) { DestroyWindow(sorted); });
    auto addSorted = [&](const Recipient& r) {
        SendMessageW(sorted, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(RecipientItem(r).c_str()));
    };
    auto expectSortedOrder = [&] {
        const int count = static_cast<int>(SendMessageW(sorted, LB_GETCOUNT, 0, 0));
        std::vector<std::wstring> sortedNames, sortedAddresses, addresses;
        for (int i = 0; i < count; ++i) {
            std::wstring text(static_cast<size_t>(SendMessageW(sorted, LB_GETTEXTLEN, i, 0)) + 1, L'\0');
            SendMessageW(sorted, LB_GETTEXT, i, reinterpret_cast<LPARAM>(text.data()));
            sortedNames.push_back(GetListField(text, 0));
            sortedAddresses.push_back(GetListField(text, 1));
        }
        for (int i = 0; i < form->Recipients().Count(); ++i) addresses.push_back(form->Recipients().At(i).address);
        EXPECT_EQ(Names(L"AdrList"), sortedNames);
        EXPECT_EQ(addresses, sortedAddresses);
    };
    for (const auto& r : records) addSorted(r);
    Start();
    expectSortedOrder();
    InsertRecipient(L"anna-lena", L"neu@x.de");
    addSorted({L"anna-lena", L"neu@x.de", L""});
    expectSortedOrder();
}

TEST_F(MainFormTest, OptionsOutOfRangeCentreAndSelectTheFirstClient) {
    folder.Add(kClientFile, "B\r\nb\r\nx\r\n\r\nA\r\na\r\nx\r\n\r\n");
    folder.Add(kOptionsFile, "[Optionen]\r\nX=0\r\nY=450\r\nImmerOben=2\r\nClient=7\r\n");
    Start();
    EXPECT_NEAR(form->Left(), static_cast<int>(ScreenWidth() - form->Width()) / 2, 1);
    EXPECT_EQ(form->Ctl<CheckBox>(L"AllwaysOnTop").Value(), 0);
    EXPECT_EQ(form->Ctl<ListBox>(L"McList").ListIndex(), 0);
    EXPECT_FALSE(TransferEnabled());  // no recipient selected
}

TEST_F(MainFormTest, QuotedOptionsAreReadAsThePlatformReadsThem) {
    folder.Add(kClientFile, "B\r\nb\r\nx\r\n\r\nA\r\na\r\nx\r\n\r\n");
    folder.Add(kOptionsFile, "[Optionen]\r\nX=\"600\"\r\nY= \"450\" \r\nImmerOben='1'\r\nClient=\"1\"\r\n");
    Start();
    EXPECT_NEAR(form->Left(), 600, 15);
    EXPECT_NEAR(form->Top(), 450, 15);
    EXPECT_EQ(form->Ctl<CheckBox>(L"AllwaysOnTop").Value(), 1);
    EXPECT_EQ(form->Ctl<ListBox>(L"McList").ListIndex(), 1);
    const auto left = static_cast<long>(std::lrint(form->Left()));
    Close();
    EXPECT_NE(folder.Read(kOptionsFile).find("X=" + std::to_string(left) + "\r\n"), std::string::npos);
}

TEST_F(MainFormTest, ANulInTheFileCostsOnlyThatCharacter) {
    using namespace std::string_literals;
    folder.Add(kRecipientFile, "Nu\0ll\r\nn@x.de\r\nNo\0tiz\r\n"s + kRecipients);
    Start();
    EXPECT_EQ(Names(L"AdrList"), (std::vector<std::wstring>{L"Becker", L"Maier, Anna", L"Null", L"Zander"}));
    SelectRecipients({2});
    {
        PopupChoice menu(*form, kChangeEntry);
        std::vector<std::wstring> shown;
        ModalScript dialog([&](Form& f) {
            for (int i = 0; i < 3; ++i) shown.push_back(f.Ctl<TextBox>(L"Text1", i).Text());
            f.Ctl<Button>(L"Btn", kOkButton).Press();
        });
        RightClick(L"AdrList");
        EXPECT_EQ(shown, (std::vector<std::wstring>{L"Null", L"n@x.de", L"Notiz"}));
    }
    Close();
    EXPECT_NE(folder.Read(kRecipientFile).find("Null\r\nn@x.de\r\nNotiz\r\nZander\r\n"), std::string::npos);
}

TEST_F(MainFormTest, PopupMenuEntriesFollowTheLists) {
    folder.Add(kRecipientFile, kRecipients);
    Start();
    {
        PopupChoice menu(*form, 0);
        RightClick(L"McList");
        EXPECT_FALSE(menu.change);
        EXPECT_FALSE(menu.remove);
        RightClick(L"AdrList");
        EXPECT_FALSE(menu.change);  // no current recipient
        EXPECT_TRUE(menu.remove);
        SelectRecipients({0});
        RightClick(L"AdrList");
        EXPECT_TRUE(menu.change);
    }
}

TEST_F(MainFormTest, ChangeCancelInsertAndDelete) {
    folder.Add(kRecipientFile, kRecipients);
    Start();
    SelectRecipients({2});
    {  // Change moves the recipient to its new place; notes come into the dialog whole.
        PopupChoice menu(*form, kChangeEntry);
        std::vector<std::wstring> shown;
        ModalScript dialog([&](Form& f) {
            for (int i = 0; i < 3; ++i) shown.push_back(f.Ctl<TextBox>(L"Text1", i).Text());
            f.Ctl<TextBox>(L"Text1", kNameBox).SetText(L"Adam");
            f.Ctl<Button>(L"Btn", kOkButton).Press();
        });
        RightClick(L"AdrList");
        EXPECT_EQ(shown, (std::vector<std::wstring>{L"Zander", L"z@x.de", L""}));
    }
    EXPECT_EQ(Names(L"AdrList"), (std::vector<std::wstring>{L"Adam", L"Becker", L"Maier, Anna"}));
    {  // Change cancelled, then an insert adds and leaves the current one.
        PopupChoice change(*form, kChangeEntry);
        auto cancel = FillDialog({L"Nie"}, kCancelButton);
        RightClick(L"AdrList");
    }
    {
        PopupChoice insert(*form, kInsertEntry);
        std::wstring firstBox = L"?";
        ModalScript dialog([&](Form& f) {
            firstBox = f.Ctl<TextBox>(L"Text1", kNameBox).Text();
            f.Ctl<TextBox>(L"Text1", kNameBox).SetText(L"Neu");
            f.Ctl<Button>(L"Btn", kOkButton).Press();
        });
        RightClick(L"AdrList");
        EXPECT_EQ(firstBox, L"");
    }
    EXPECT_EQ(Names(L"AdrList"), (std::vector<std::wstring>{L"Adam", L"Becker", L"Maier, Anna", L"Neu"}));

    // Three selected recipients go after one question.
    const auto list = form->Ctl<ListBox>(L"AdrList");
    for (int i = 0; i < 4; ++i) list.SetSelected(i, i != 1);
    EXPECT_EQ(list.SelCount(), 3);
    MsgBoxScript boxes;
    boxes.Then(vbYes);
    {
        PopupChoice menu(*form, kDeleteEntry);
        RightClick(L"AdrList");
    }
    EXPECT_EQ(Names(L"AdrList"), std::vector<std::wstring>{L"Becker"});
    ASSERT_EQ(boxes.Calls().size(), 1u);
    EXPECT_EQ(boxes.Calls()[0].prompt, kDeleteRecipientsQuestion);
    EXPECT_EQ(boxes.Calls()[0].style, vbYesNo | vbQuestion);
    EXPECT_EQ(boxes.Calls()[0].title, L"Brevix");
}

TEST_F(MainFormTest, ClientDialogKeepsTheScriptOnOneLine) {
    Start();
    PopupChoice menu(*form, kInsertEntry);
    ModalScript dialog([&](Form& f) {
        int enter = 13;
        EventArgs args;
        args.index = kScriptBox;
        args.key = &enter;
        f.Fire(L"Text1", Event::KeyPress, args);
        EXPECT_EQ(enter, 0);  // swallowed
        f.Ctl<TextBox>(L"Text1", kListNameBox).SetText(L"Mailer");
        f.Ctl<TextBox>(L"Text1", kTitleBox).SetText(L"Neue Nachricht");
        // Text pasted with line breaks loses them.
        const auto script = f.Ctl<TextBox>(L"Text1", kScriptBox);
        script.SetText(L"{Name}");
        script.SetSel(6, 0);
        SetClipboardText(L"\r\n{TAB}\n{@}");
        SendMessageW(script.hwnd(), WM_PASTE, 0, 0);
        script.ReplaceSel(L"~");
        EXPECT_EQ(script.Text(), L"{Name}{TAB}{@}~");
        f.Ctl<TextBox>(L"Text1", kClientNotesBox).SetText(L"zwei\r\nZeilen");
        f.Ctl<Button>(L"Btn", kOkButton).Press();
    });
    RightClick(L"McList");
    Close();
    EXPECT_EQ(folder.Read(kClientFile), "Mailer\r\nNeue Nachricht\r\n{Name}{TAB}{@}~\r\nzwei\\N\\LZeilen\r\n");
}

// A list that cannot be saved (held open, read-only, a full disk) asks before the end; No keeps
// the program open with the changes, and the next end saves them.
TEST_F(MainFormTest, AListThatCannotBeSavedKeepsTheProgramOpenOnNo) {
    for (const auto fault : kWriteFaults) {
        SCOPED_TRACE(Name(fault));
        const std::wstring path = folder.Add(kRecipientFile, kRecipients);
        Start();
        InsertRecipient(L"Neu", L"n@x.de");
        MsgBoxScript boxes;
        {
            const auto failing = Cause(fault, path);
            boxes.Then(vbNo);
            Close();
        }
        ASSERT_TRUE(form->Loaded());
        ASSERT_EQ(boxes.Calls().size(), 1u);
        EXPECT_EQ(boxes.Calls()[0].style, vbYesNo | vbCritical | vbDefaultButton2);
        EXPECT_EQ(boxes.Calls()[0].prompt, SaveFailedQuestion(path, CauseOf(fault)));
        EXPECT_EQ(Names(L"AdrList"), (std::vector<std::wstring>{L"Becker", L"Maier, Anna", L"Neu", L"Zander"}));
        EXPECT_EQ(folder.Read(kRecipientFile), kRecipients);
        Close();
        EXPECT_FALSE(form->Loaded());
        EXPECT_EQ(boxes.Calls().size(), 1u);
        EXPECT_NE(folder.Read(kRecipientFile).find("Neu\r\nn@x.de\r\n"), std::string::npos);
    }
}

TEST_F(MainFormTest, AListThatCannotBeSavedEndsOnYesAndLeavesTheOldFile) {
    const std::wstring path = folder.Add(kRecipientFile, kRecipients);
    Start();
    InsertRecipient(L"Neu", L"n@x.de");
    ReadOnlyFile readOnly(path);
    MsgBoxScript boxes;
    boxes.Then(vbYes);
    Close();
    EXPECT_FALSE(form->Loaded());
    ASSERT_EQ(boxes.Calls().size(), 1u);
    EXPECT_EQ(boxes.Calls()[0].prompt, SaveFailedQuestion(path, CauseOf(WriteFault::ReadOnly)));
    EXPECT_EQ(folder.Read(kRecipientFile), kRecipients);
    EXPECT_TRUE(folder.Exists(kOptionsFile));  // ending all the same stores the options
}

TEST_F(MainFormTest, OptionsThatCannotBeSavedAreReported) {
    const std::wstring path = folder.Add(kOptionsFile, "[Optionen]\r\nX=0\r\n");
    Start();
    ReadOnlyFile readOnly(path);
    MsgBoxScript boxes;
    boxes.Then(vbOK);
    Close();
    EXPECT_FALSE(form->Loaded());
    ASSERT_EQ(boxes.Calls().size(), 1u);
    EXPECT_EQ(boxes.Calls()[0].style, vbCritical);
    EXPECT_EQ(boxes.Calls()[0].prompt, OptionsNotSavedMessage(path, CauseOf(WriteFault::ReadOnly)));
    EXPECT_EQ(folder.Read(kOptionsFile), "[Optionen]\r\nX=0\r\n");
}

// Options that are there but cannot be read at start (held open by another program, a folder of
// that name) are reported with their cause; the window opens as without them, and the end leaves
// the file as it was, even once it can be read again.
TEST_F(MainFormTest, OptionsThatCannotBeReadAreReportedAndNeverWrittenOver) {
    const std::wstring path = folder.Path(kOptionsFile);
    for (const auto fault : kReadFaults) {
        SCOPED_TRACE(Name(fault));
        UnreadableFile unreadable(fault, path, "[Optionen]\r\nX=600\r\nY=450\r\nImmerOben=1\r\nClient=1\r\n");
        MsgBoxScript boxes;
        boxes.Then(vbOK).WhileOpen([&](const MsgBoxCall&) { unreadable.Release(); });  // the other program lets go
        Start();
        EXPECT_EQ(form->Ctl<CheckBox>(L"AllwaysOnTop").Value(), 0);
        Close();
        EXPECT_FALSE(form->Loaded());
        ASSERT_EQ(boxes.Calls().size(), 1u);
        EXPECT_EQ(boxes.Calls()[0].prompt, L"Die Optionen in \"" + path + L"\" k\u00F6nnen nicht gelesen werden.\r" +
                                               CauseOf(fault) +
                                               L"\rBrevix startet mit den Grundeinstellungen. Die Optionen werden "
                                               L"beim Beenden nicht gespeichert, damit die Datei unver\u00E4ndert "
                                               L"bleibt.");
        EXPECT_EQ(boxes.Calls()[0].style, vbExclamation);
        EXPECT_EQ(boxes.Calls()[0].title, L"Brevix");
        EXPECT_TRUE(unreadable.Untouched());
    }
}

// Read-only files of the user's named as the lists' and options' temporary files once were stay
// as they are.
TEST_F(MainFormTest, SavingLeavesTheUsersFilesOfLikeNames) {
    folder.Add(kRecipientFile, kRecipients);
    const std::wstring users[] = {std::wstring(L"~") + kRecipientFile + L".neu",
                                  std::wstring(L"~") + kOptionsFile + L".neu"};
    for (const std::wstring& user : users) {
        folder.Add(user, "vom Benutzer");
        folder.SetReadOnly(user, true);
    }
    Start();
    InsertRecipient(L"Neu", L"n@x.de");
    MsgBoxScript boxes;
    Close();
    EXPECT_TRUE(boxes.Calls().empty());
    EXPECT_EQ(folder.Read(kRecipientFile).substr(0, 5), "Becke");
    EXPECT_EQ(folder.Names(), (std::set<std::wstring>{kRecipientFile, kOptionsFile, users[0], users[1]}));
    for (const std::wstring& user : users) {
        EXPECT_EQ(folder.Read(user), "vom Benutzer");
        folder.SetReadOnly(user, false);
    }
}

TEST_F(MainFormTest, AFileThatCannotBeReadIsReportedAndKeptAsBackup) {
    const std::wstring path = folder.Add(kRecipientFile, kRecipients);
    // Another program holds the file open without sharing it.
    HeldFile held(path);
    {
        MsgBoxScript boxes;
        boxes.Then(vbOK);
        Start();
        ASSERT_EQ(boxes.Calls().size(), 1u);
        EXPECT_EQ(boxes.Calls()[0].prompt,
                  UnreadFileMessage(path, folder.Path() + kRecipientBackup, CauseOf(WriteFault::HeldOpen)));
        EXPECT_EQ(boxes.Calls()[0].style, vbCritical);
    }
    held.Release();
    InsertRecipient(L"Neu", L"n@x.de");
    Close();
    EXPECT_EQ(folder.Read(kRecipientBackup), kRecipients);
    EXPECT_EQ(folder.Read(kRecipientFile), "Neu\r\nn@x.de\r\n\r\n");
}

// The user's own "Adressen.BAK", read-only or not, stays as it is: the earlier version of a list
// file that could not be read goes to a name that nothing has, and the box at the start names it.
TEST_F(MainFormTest, AnUnreadFileIsKeptUnderAFreeNameBesideTheUsersBackup) {
    const std::wstring second = L"Adressen (2).BAK";
    for (const bool readOnly : {false, true}) {
        SCOPED_TRACE(readOnly ? "read-only backup" : "backup");
        const std::wstring sub = readOnly ? L"schreibgesch\u00FCtzt\\" : L"beschreibbar\\";
        folder.Add(sub + kRecipientFile, kRecipients);
        folder.Add(sub + kRecipientBackup, "vom Benutzer");
        folder.SetReadOnly(sub + kRecipientBackup, readOnly);
        StartUnread(folder.Path(sub), second);
        InsertRecipient(L"Neu", L"n@x.de");
        MsgBoxScript boxes;
        Close();
        EXPECT_FALSE(form->Loaded());
        EXPECT_TRUE(boxes.Calls().empty());
        EXPECT_EQ(folder.Read(sub + kRecipientBackup), "vom Benutzer");
        EXPECT_EQ(folder.Read(sub + second), kRecipients);
        EXPECT_EQ(folder.Read(sub + kRecipientFile), "Neu\r\nn@x.de\r\n\r\n");
        folder.SetReadOnly(sub + kRecipientBackup, false);
    }
}

// The backup's name is looked for again when the backup is made: a name taken since the start
// is left alone, and a box says which name the backup got.
TEST_F(MainFormTest, ABackupNameTakenSinceTheStartIsLeftAndTheBoxSaysWhichNameTheBackupGot) {
    const std::wstring path = folder.Add(kRecipientFile, kRecipients);
    StartUnread(folder.Path(), kRecipientBackup);
    folder.Add(kRecipientBackup, "inzwischen");
    InsertRecipient(L"Neu", L"n@x.de");
    MsgBoxScript boxes;
    boxes.Then(vbOK);
    Close();
    EXPECT_FALSE(form->Loaded());
    ASSERT_EQ(boxes.Calls().size(), 1u);
    EXPECT_EQ(boxes.Calls()[0].prompt,
              BackupKeptMessage(path, folder.Path(L"Adressen (2).BAK"), folder.Path(kRecipientBackup)));
    EXPECT_EQ(boxes.Calls()[0].style, vbInformation);
    EXPECT_EQ(boxes.Calls()[0].title, L"Brevix");
    EXPECT_EQ(folder.Read(kRecipientBackup), "inzwischen");
    EXPECT_EQ(folder.Read(L"Adressen (2).BAK"), kRecipients);
    EXPECT_EQ(folder.Read(kRecipientFile), "Neu\r\nn@x.de\r\n\r\n");
}

// A backup that cannot be made (the file is held again at the end) stops the save before the file
// is replaced, and the box names the backup it was to be.
TEST_F(MainFormTest, ABackupThatCannotBeMadeIsNamedInTheBox) {
    const std::wstring path = folder.Add(kRecipientFile, kRecipients);
    StartUnread(folder.Path(), kRecipientBackup);
    InsertRecipient(L"Neu", L"n@x.de");
    HeldFile held(path);
    MsgBoxScript boxes;
    boxes.Then(vbNo);
    Close();
    ASSERT_TRUE(form->Loaded());
    ASSERT_EQ(boxes.Calls().size(), 1u);
    EXPECT_EQ(boxes.Calls()[0].prompt,
              BackupFailedQuestion(path, folder.Path(kRecipientBackup), CauseOf(WriteFault::HeldOpen)));
    EXPECT_EQ(boxes.Calls()[0].style, vbYesNo | vbCritical | vbDefaultButton2);
    EXPECT_EQ(folder.Names(), std::set<std::wstring>{kRecipientFile});
    held.Release();
    Close();
    EXPECT_FALSE(form->Loaded());
    EXPECT_EQ(boxes.Calls().size(), 1u);
    EXPECT_EQ(folder.Read(kRecipientBackup), kRecipients);
    EXPECT_EQ(folder.Read(kRecipientFile), "Neu\r\nn@x.de\r\n\r\n");
}

TEST_F(MainFormTest, DialogsAndHelpWindowOpenBesideTheMainWindowAndOnTop) {
    std::ifstream help(BREVIX_HELP_FILE, std::ios::binary);
    folder.Add(kHelpFile, std::string((std::istreambuf_iterator<char>(help)), std::istreambuf_iterator<char>()));
    folder.Add(kOptionsFile, "[Optionen]\r\nX=1500\r\nY=1200\r\n");
    Start();
    form->Ctl<CheckBox>(L"AllwaysOnTop").SetValue(1);
    EXPECT_TRUE(GetWindowLongW(form->hwnd(), GWL_EXSTYLE) & WS_EX_TOPMOST);
    bool dialogOnTop = false;
    float dialogLeft = 0;
    {
        PopupChoice menu(*form, kInsertEntry);
        ModalScript dialog([&](Form& f) {
            dialogOnTop = GetWindowLongW(f.hwnd(), GWL_EXSTYLE) & WS_EX_TOPMOST;
            dialogLeft = f.Left();
            f.Ctl<Button>(L"Btn", kCancelButton).Press();
        });
        RightClick(L"AdrList");
    }
    EXPECT_TRUE(dialogOnTop);
    EXPECT_NEAR(dialogLeft, 1500 + 0.2f * form->Width(), 15);
    EXPECT_FALSE(form->AdrDirty());

    form->Ctl<Button>(L"Btn", kInfoButton).Press();
    ASSERT_NE(form->Help(), nullptr);
    toolbox::HelpForm& window = *form->Help();
    EXPECT_TRUE(window.Visible());
    EXPECT_EQ(window.Caption(), L"Anleitung zum Brevix");
    EXPECT_NEAR(window.Top(), 1200 + 0.2f * form->Height(), 15);
    EXPECT_TRUE(GetWindowLongW(window.hwnd(), GWL_EXSTYLE) & WS_EX_TOPMOST);
    EXPECT_EQ(window.Ctl<Frame>(L"Frame1").Text(), L"Hilfe");
    EXPECT_TRUE(GetWindowLongW(window.Ctl<RichTextBox>(L"Text1").hwnd(), GWL_STYLE) & ES_READONLY);
    std::wstring text = window.Ctl<RichTextBox>(L"Text1").Text();
    while (!text.empty() && (text.back() == L'\r' || text.back() == L'\n')) text.pop_back();
    EXPECT_TRUE(text.ends_with(L"Beispiel: {Name}{TAB}{Adresse}~")) << text.substr(text.size() - 60);
    {
        MsgBoxScript boxes;
        boxes.Then(vbOK);
        window.Ctl<Button>(L"Command1", toolbox::kHelpAboutButton).Press();
        ASSERT_EQ(boxes.Calls().size(), 1u);
        EXPECT_EQ(boxes.Calls()[0].title, L"Brevix");
        EXPECT_EQ(boxes.Calls()[0].style, vbInformation);
    }
    Close();
    EXPECT_FALSE(window.Loaded());  // closes with the main window
}
