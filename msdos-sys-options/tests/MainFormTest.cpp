// The options window in-process under Wine, on folders that stand in for the drives: opened on
// a fixture MSDOS.SYS, changed through its controls and saved; the files on disk checked.
#include "msdos-sys-options/core/MsdosOptions.h"
#include "msdos-sys-options/core/Texts.h"
#include "msdos-sys-options/core/ZuzzoBatch.h"
#include "msdos-sys-options/shell/MainForm.h"
#include "msdos-sys-options/shell/MainFormLayout.h"
#include "msdos-sys-options/tests/Immutable.h"
#include "msdos-sys-options/tests/TestDrives.h"
#include "msdos-sys-options/tests/WorkedExample.h"
#include "platform/files/TemporaryName.h"
#include "platform/testing/FileFaults.h"
#include "platform/testing/FullDisk.h"
#include "platform/testing/TestSupport.h"
#include "toolbox/core/Cp1252.h"
#include "toolbox/shell/Win32FileSystem.h"
#include "toolbox/testing/SaveRecord.h"
#include "toolbox/testing/Stopping.h"

#include <gtest/gtest.h>

#include <commctrl.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>
#include <map>
#include <optional>

using namespace platform;
using namespace vortel;
using testkit::MsgBoxScript;
using vortel::testing::Immutable;
using vortel::testing::kWorkedExampleAfter;
using vortel::testing::kWorkedExampleBefore;
using vortel::testing::TestDrives;

namespace {

constexpr DWORD kRhs = FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM;
const std::wstring kMsdos = L"C:\\msdos.sys";
const std::wstring kAutoexec = L"C:\\autoexec.bat";
const std::wstring kZuzzo = L"C:\\WINZuzzo.BAT";
const std::string kCall = "CALL C:\\WINZUZZO.BAT ***VORTEL_VERSION_2_0***\r\n";

const std::string kFixture =
    "[Paths]\r\n"
    "WinDir=C:\\WINDOWS  \r\n"
    "HostWinBootDrv=C\r\n"
    "\r\n"
    "[options]\r\n"
    "bootgui=0\r\n"
    "BootMenuDelay=15 ; Sekunden\r\n"
    "BootDelay=1234\r\n"
    "BootMenuDefault=6\r\n"
    ";Logo=0\r\n"
    "  BootFailSafe=1\r\n"
    "DoubleBuffer=2\r\n"
    "Network=yes\r\n"
    ";xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx\r\n";

const std::string kAutoexecText =
    "@echo off  \r\n  SET PATH=C:\\DOS\r\n call c:\\winzuzzo.bat ***vortel_version_2_0***\r\n"
    "CALL C:\\WINZUZZO.BAT ***VORTEL_VERSION_2_0*** rem\r\n";

class MainFormTest : public ::testing::Test {
protected:
    ~MainFormTest() override {
        if (form && form->Loaded()) form->Unload();
    }
    void Open() {
        form = std::make_unique<MainForm>(drives.Drives());
        form->Show();
    }
    CheckBox Chk(int i) { return form->Ctl<CheckBox>(L"Chk", i); }
    TextBox Text1(int i) { return form->Ctl<TextBox>(L"Text1", i); }
    ComboBox StartArt() { return form->Ctl<ComboBox>(L"StartArtListe"); }
    OptionButton Option1(int i) { return form->Ctl<OptionButton>(L"Option1", i); }
    int Tab() { return form->Ctl<TabStrip>(L"TabStrip1").SelectedTab(); }
    // What the user sees in the middle of the tab strip.
    HWND PageInView() {
        RECT r{};
        GetWindowRect(form->Ctl<TabStrip>(L"TabStrip1").hwnd(), &r);
        POINT middle{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
        ScreenToClient(form->hwnd(), &middle);
        return ChildWindowFromPointEx(form->hwnd(), middle, CWP_SKIPINVISIBLE);
    }
    // A click of the user on a check box or option button.
    void Click(const Control& c) { SendMessageW(c.hwnd(), BM_CLICK, 0, 0); }
    void Press(int button) { SendMessageW(form->Ctl<Button>(L"Command1", button).hwnd(), BM_CLICK, 0, 0); }
    void Type(const TextBox& box, const std::wstring& keys) {
        for (wchar_t c : keys) SendMessageW(box.hwnd(), WM_CHAR, c, 0);
    }
    // The one box shown, with its text and icon.
    static void ExpectOneBox(const MsgBoxScript& boxes, const std::wstring& prompt, int style) {
        ASSERT_EQ(boxes.Calls().size(), 1u);
        EXPECT_EQ(boxes.Calls()[0].prompt, prompt);
        EXPECT_EQ(boxes.Calls()[0].style, style);
    }

    TestDrives drives;
    std::unique_ptr<MainForm> form;
    testkit::BeepCounter beeps;
};

}  // namespace

TEST_F(MainFormTest, ShowsTheFileOnItsPagesAndMarksItASystemFile) {
    drives.Write(kMsdos, kFixture);
    drives.Write(kAutoexec, kAutoexecText);
    Open();
    EXPECT_EQ(form->Caption(), L"Vortel f\u00FCr Windows 95");
    EXPECT_EQ(form->MsdosSysPath(), kMsdos);
    EXPECT_EQ(Chk(kBootGUI).Value(), 0);  // lower-case section and key
    EXPECT_EQ(Text1(1).Text(), L"15");    // a comment behind the value
    EXPECT_EQ(Text1(0).Text(), L"2");     // out of range: the default
    EXPECT_EQ(StartArt().ListIndex(), 5);
    EXPECT_EQ(StartArt().List(5), L"Nur Eingabeaufforderung");
    EXPECT_EQ(StartArt().ListCount(), 8);
    EXPECT_EQ(Chk(kLogo).Value(), 1);  // commented out: the default
    EXPECT_EQ(Chk(kBootFailSafe).Value(), 1);
    EXPECT_EQ(Chk(kNetwork).Value(), 0);  // a word reads as 0
    EXPECT_TRUE(Option1(2).Value());
    EXPECT_FALSE(Option1(0).Value());
    EXPECT_EQ(Chk(kZuzzoBox).Value(), 1);  // planted, and BootGUI is off
    EXPECT_EQ(Tab(), 1);
    EXPECT_EQ(drives.Attributes(kMsdos), kRhs);
    EXPECT_EQ(drives.Read(kMsdos), kFixture);
}

TEST_F(MainFormTest, OkWritesTheControlsAndTheStartFiles) {
    drives.Write(kMsdos, kWorkedExampleBefore, kRhs);
    drives.Write(kAutoexec, "@echo off  \r\n  SET PATH=C:\\DOS");
    Open();
    EXPECT_EQ(Chk(kZuzzoBox).Value(), 0);
    EXPECT_EQ(Chk(kBootGUI).Value(), 1);
    Click(Chk(kBootMenu));
    Click(Chk(kDRVSpace));
    EXPECT_EQ(Tab(), 1);
    Click(Chk(kBootFailSafe));  // never written
    EXPECT_EQ(Tab(), 2);
    Click(Chk(kBootMulti));
    Click(Option1(1));
    EXPECT_EQ(Tab(), 3);
    Click(Chk(kLogo));
    StartArt().SetListIndex(2);
    SetFocus(Text1(1).hwnd());
    Type(Text1(1), L"045");
    Text1(0).SetText(L"");
    Click(Chk(kZuzzoBox));  // unticks BootGUI
    Press(0);
    EXPECT_TRUE(form->Ended());
    EXPECT_EQ(drives.Read(kMsdos), kWorkedExampleAfter);
    EXPECT_EQ(drives.Attributes(kMsdos), kRhs);
    EXPECT_EQ(drives.Read(kZuzzo), ZuzzoBatchText());
    EXPECT_EQ(drives.Read(kAutoexec), "@echo off  \r\n  SET PATH=C:\\DOS\r\n" + kCall);
}

TEST_F(MainFormTest, OkWithoutTheStartBatchRemovesItsFileAndCalls) {
    drives.Write(kMsdos, kFixture, kRhs);
    drives.Write(kAutoexec, kAutoexecText);
    drives.Write(kZuzzo, ZuzzoBatchText());
    Open();
    ASSERT_EQ(Chk(kZuzzoBox).Value(), 1);
    Click(Chk(kBootGUI));  // unticks the start batch
    EXPECT_EQ(Chk(kZuzzoBox).Value(), 0);
    Click(Chk(kZuzzoBox));
    EXPECT_EQ(Chk(kBootGUI).Value(), 0);
    Click(Chk(kZuzzoBox));
    Press(0);
    EXPECT_FALSE(drives.Exists(kZuzzo));
    EXPECT_EQ(drives.Read(kAutoexec),
              "@echo off  \r\n  SET PATH=C:\\DOS\r\nCALL C:\\WINZUZZO.BAT ***VORTEL_VERSION_2_0*** rem\r\n");
    EXPECT_EQ(ReadOptionValues(drives.Read(kMsdos))[kBootGUI], 0);
}

TEST_F(MainFormTest, DefaultsAndCancelWriteNothing) {
    drives.Write(kMsdos, kFixture, kRhs);
    drives.Write(kAutoexec, kAutoexecText);
    Open();
    Press(1);
    EXPECT_EQ(Chk(kZuzzoBox).Value(), 0);
    EXPECT_EQ(Chk(kBootGUI).Value(), 1);
    EXPECT_EQ(Text1(0).Text(), L"2");
    EXPECT_EQ(Text1(1).Text(), L"30");
    EXPECT_EQ(StartArt().ListIndex(), 0);
    EXPECT_TRUE(Option1(0).Value());
    EXPECT_EQ(Chk(kNetwork).Value(), 0);
    EXPECT_EQ(Chk(kBootFailSafe).Value(), 0);
    Press(2);
    EXPECT_TRUE(form->Ended());
    EXPECT_FALSE(form->Loaded());
    EXPECT_EQ(drives.Read(kMsdos), kFixture);
    EXPECT_EQ(drives.Attributes(kMsdos), kRhs);
    EXPECT_EQ(drives.Read(kAutoexec), kAutoexecText);
}

TEST_F(MainFormTest, FatalExitWhenNoUsableMsdosSys) {
    const struct {
        const char* cFile;  // nullptr: none
        const char* dFile;
        std::wstring message;
    } cases[] = {
        {nullptr, nullptr, L"Konnte die Datei MSDOS.SYS auf Laufwerk C: nicht finden!"},
        {"[Paths]\r\nHostWinBootDrv=d\r\n", nullptr, L"Konnte die Datei MSDOS.SYS auf Host-Laufwerk D: nicht finden!"},
        {"[Paths]\r\nHostWinBootDrv=q\r\n", nullptr, L"Konnte die Datei MSDOS.SYS auf Host-Laufwerk Q: nicht finden!"},
        {"MZ\x90\0\x03\0\0\0", nullptr,
         L"Die Datei C:\\msdos.sys ist keine Textdatei (vermutlich ein DOS-Systemkern) und wird nicht bearbeitet."},
    };
    for (const auto& c : cases) {
        TestDrives fresh;
        if (c.cFile) fresh.Write(kMsdos, std::string(c.cFile, c.cFile[0] == 'M' ? 8 : std::strlen(c.cFile)), kRhs);
        testkit::BeepCounter caseBeeps;
        MsgBoxScript boxes;
        boxes.Then(vbOK);
        MainForm fatal(fresh.Drives());
        fatal.Show();
        ASSERT_EQ(boxes.Calls().size(), 1u) << ::testing::PrintToString(c.message);
        EXPECT_EQ(boxes.Calls()[0].prompt, c.message + L"\r\n\r\nDas Programm wird daher beendet.");
        EXPECT_EQ(boxes.Calls()[0].style, vbCritical);
        EXPECT_EQ(boxes.Calls()[0].title, L"Vortel");
        EXPECT_EQ(caseBeeps.Count(), 1);
        EXPECT_TRUE(fatal.Ended());
        EXPECT_FALSE(fatal.Loaded());
        if (c.cFile) {
            EXPECT_EQ(fresh.Read(kMsdos).size(), c.cFile[0] == 'M' ? 8u : std::strlen(c.cFile));
        }
    }
}

TEST_F(MainFormTest, HostDriveHoldsTheOptions) {
    drives.Write(kMsdos, "[Paths]\r\nHostWinBootDrv=d\r\n[Options]\r\nBootGUI=0\r\n");
    drives.Write(L"D:\\msdos.sys", "[Options]\r\nBootGUI=1\r\nBootMenu=1\r\n");
    Open();
    EXPECT_EQ(form->MsdosSysPath(), L"D:\\msdos.sys");
    EXPECT_EQ(Chk(kBootMenu).Value(), 1);
    Press(0);
    EXPECT_EQ(drives.Read(kMsdos), "[Paths]\r\nHostWinBootDrv=d\r\n[Options]\r\nBootGUI=0\r\n");
    EXPECT_EQ(drives.Attributes(kMsdos), kRhs);
    EXPECT_EQ(drives.Attributes(L"D:\\msdos.sys"), kRhs);
    EXPECT_EQ(ReadOptionValues(drives.Read(L"D:\\msdos.sys"))[kBootMenu], 1);
}

TEST_F(MainFormTest, DelayFieldsTakeDigitsInRangeOnly) {
    drives.Write(kMsdos, kFixture, kRhs);
    Open();
    SetFocus(Text1(0).hwnd());
    EXPECT_EQ(Text1(0).SelLength(), 1);  // the whole text selected
    Type(Text1(0), L"150");
    EXPECT_EQ(Text1(0).Text(), L"150");
    EXPECT_EQ(beeps.Count(), 0);
    SetFocus(Text1(1).hwnd());
    EXPECT_EQ(Text1(0).Text(), L"2");
    EXPECT_EQ(beeps.Count(), 1);
    EXPECT_TRUE(testkit::PumpUntil([&] { return GetFocus() == Text1(0).hwnd(); }));
    Type(Text1(0), L"x\b");  // a letter and Backspace: two beeps, no change
    EXPECT_EQ(beeps.Count(), 3);
    EXPECT_EQ(Text1(0).Text(), L"2");
    Text1(1).SetText(L"1a2");  // pasted: the digits stay
    EXPECT_EQ(Text1(1).Text(), L"12");
    Text1(0).SetText(L"");  // empty counts as 0
    SetFocus(Text1(1).hwnd());
    EXPECT_EQ(Text1(0).Text(), L"");
    EXPECT_EQ(beeps.Count(), 3);
}

TEST_F(MainFormTest, FocusShowsThePageOfItsControl) {
    drives.Write(kMsdos, kFixture, kRhs);
    Open();
    const struct {
        HWND control;
        int tab;
    } cases[] = {
        {Chk(kBootFailSafe).hwnd(), 2}, {Option1(1).hwnd(), 3},     {Chk(kDBLSpace).hwnd(), 4},
        {Chk(kLogo).hwnd(), 5},         {Chk(kZuzzoBox).hwnd(), 2}, {Chk(kLoadTop).hwnd(), 4},
        {StartArt().hwnd(), 1},         {Chk(kDRVSpace).hwnd(), 1},
    };
    for (const auto& c : cases) {
        SetFocus(c.control);
        EXPECT_EQ(Tab(), c.tab) << "control " << (&c - cases);
        EXPECT_EQ(PageInView(), form->Ctl<PictureBox>(L"Picture1", c.tab - 1).hwnd()) << "control " << (&c - cases);
    }
    // The Tab key from the last control of the first page goes on to the second page.
    SetFocus(StartArt().hwnd());
    MSG tab{};
    tab.hwnd = GetFocus();
    tab.message = WM_KEYDOWN;
    tab.wParam = VK_TAB;
    EXPECT_TRUE(IsDialogMessageW(form->hwnd(), &tab));
    EXPECT_EQ(GetFocus(), Chk(kBootFailSafe).hwnd());
    EXPECT_EQ(Tab(), 2);
}

TEST_F(MainFormTest, TheTabKeyTypedGoesThroughAllFivePagesInTurn) {
    drives.Write(kMsdos, kFixture, kRhs);
    Open();
    SetFocus(StartArt().hwnd());
    std::vector<int> tabs{Tab()};
    for (int i = 0; i < 80 && tabs.size() < 6; ++i) {
        platform::testkit::PressKey(VK_TAB);
        if (Tab() != tabs.back()) tabs.push_back(Tab());
        ASSERT_EQ(PageInView(), form->Ctl<PictureBox>(L"Picture1", Tab() - 1).hwnd()) << "Tab " << i + 1;
    }
    EXPECT_EQ(tabs, (std::vector<int>{1, 2, 3, 4, 5, 1}));
}

TEST_F(MainFormTest, FailedSaveLeavesTheOldFileWithItsAttributes) {
    drives.Write(kMsdos, kFixture, kRhs);
    drives.Write(kAutoexec, kAutoexecText);
    Open();
    Click(Chk(kBootMenu));
    {
        Immutable folder(drives.Physical(L"C:\\"));
        if (!folder.Locked()) GTEST_SKIP() << "no chattr here";
        MsgBoxScript boxes;
        boxes.Then(vbOK);
        Press(0);
        ASSERT_EQ(boxes.Calls().size(), 1u);
        EXPECT_EQ(boxes.Calls()[0].prompt,
                  L"Die Datei C:\\msdos.sys konnte nicht gespeichert werden; sie ist "
                  L"unver\u00E4ndert geblieben. Der Zugriff wurde verweigert.\r\n\r\nDas Speichern wurde abgebrochen.");
        EXPECT_EQ(boxes.Calls()[0].style, vbCritical);
        EXPECT_FALSE(form->Ended());
    }
    EXPECT_EQ(drives.Read(kMsdos), kFixture);
    EXPECT_EQ(drives.Attributes(kMsdos), kRhs);
    EXPECT_EQ(drives.Read(kAutoexec), kAutoexecText);
    {
        // The start file cannot be replaced: MSDOS.SYS and the batch file stay as they were too.
        Immutable autoexec(drives.Physical(kAutoexec));
        ASSERT_TRUE(autoexec.Locked());
        MsgBoxScript boxes;
        boxes.Then(vbOK);
        Press(0);
        ASSERT_EQ(boxes.Calls().size(), 1u);
        EXPECT_NE(boxes.Calls()[0].prompt.find(L"C:\\autoexec.bat"), std::wstring::npos);
    }
    EXPECT_EQ(drives.Read(kAutoexec), kAutoexecText);
    EXPECT_EQ(drives.Read(kMsdos), kFixture);
    EXPECT_EQ(drives.Attributes(kMsdos), kRhs);
    EXPECT_EQ(drives.Names(), (std::set<std::wstring>{L"autoexec.bat", L"msdos.sys", L"WINDOWS"}));
}

// Another program holds the start file open, or the batch file is read-only: MSDOS.SYS, the batch
// file and the start file are all saved or all stay as they were, and the box says which.
TEST_F(MainFormTest, TheThreeFilesAreSavedTogetherOrNotAtAll) {
    const std::wstring unchanged =
        L"Die Datei C:\\autoexec.bat konnte nicht gespeichert werden; sie ist unver\u00E4ndert geblieben. Die "
        L"Datei wird von einem anderen Programm benutzt.\r\n\r\nDas Speichern wurde abgebrochen.";
    const struct {
        const char* name;
        bool startBatch;        // ticked before OK
        DWORD autoexecShare;    // how the other program opened the start file; -1: it did not
        DWORD batchAttributes;  // of an existing WINZuzzo.BAT; 0: there is none
        bool saved;
    } cases[] = {
        {"start file open for reading", true, FILE_SHARE_READ, 0, false},
        {"start file open without sharing", true, 0, 0, false},
        {"start file open, batch file to go", false, FILE_SHARE_READ, FILE_ATTRIBUTE_NORMAL, false},
        {"read-only batch file to go", false, DWORD(-1), FILE_ATTRIBUTE_READONLY, true},
        {"read-only batch file rewritten", true, DWORD(-1), FILE_ATTRIBUTE_READONLY, true},
    };
    for (const auto& c : cases) {
        TestDrives fresh;
        fresh.Write(kMsdos, kFixture, kRhs);
        fresh.Write(kAutoexec, kAutoexecText);
        if (c.batchAttributes) fresh.Write(kZuzzo, "old batch", c.batchAttributes);
        MainForm window(fresh.Drives());
        window.Show();
        const CheckBox box = window.Ctl<CheckBox>(L"Chk", kZuzzoBox);
        if ((box.Value() == 1) != c.startBatch) SendMessageW(box.hwnd(), BM_CLICK, 0, 0);
        HANDLE other = c.autoexecShare == DWORD(-1) ? INVALID_HANDLE_VALUE
                                                    : CreateFileW(fresh.Physical(kAutoexec).c_str(), GENERIC_READ,
                                                                  c.autoexecShare, nullptr, OPEN_EXISTING, 0, nullptr);
        {
            MsgBoxScript boxes;
            if (!c.saved) boxes.Then(vbOK);
            SendMessageW(window.Ctl<Button>(L"Command1", kOk).hwnd(), BM_CLICK, 0, 0);
            if (other != INVALID_HANDLE_VALUE) CloseHandle(other);
            ASSERT_EQ(boxes.Calls().size(), c.saved ? 0u : 1u) << c.name;
            if (!c.saved) {
                EXPECT_EQ(boxes.Calls()[0].prompt, unchanged) << c.name;
            }
        }
        EXPECT_EQ(window.Ended(), c.saved) << c.name;
        if (window.Loaded()) window.Unload();
        EXPECT_EQ(fresh.Attributes(kMsdos), kRhs) << c.name;
        if (c.saved) {
            EXPECT_EQ(ReadOptionValues(fresh.Read(kMsdos))[kBootGUI], 0) << c.name;
            EXPECT_EQ(fresh.Read(kZuzzo), c.startBatch ? ZuzzoBatchText() : "<missing>") << c.name;
            EXPECT_EQ(AutoexecContainsZuzzo(fresh.Read(kAutoexec)), c.startBatch) << c.name;
        } else {
            EXPECT_EQ(fresh.Read(kMsdos), kFixture) << c.name;
            EXPECT_EQ(fresh.Read(kZuzzo), c.batchAttributes ? "old batch" : "<missing>") << c.name;
            EXPECT_EQ(fresh.Read(kAutoexec), kAutoexecText) << c.name;
        }
        const std::set<std::wstring> names = fresh.Names();
        EXPECT_EQ(std::count_if(names.begin(), names.end(), [](const std::wstring& n) { return n[0] == L'~'; }), 0)
            << c.name;
    }
}

// Files of the user's that carry the names temporary files once had, read-only, beside the three
// files: a save leaves them as they are and leaves nothing of its own; MSDOS.SYS keeps its
// attributes.
TEST_F(MainFormTest, ASaveLeavesTheUsersFilesOfLikeNames) {
    drives.Write(kMsdos, kFixture, kRhs);
    drives.Write(kAutoexec, kAutoexecText);
    const std::wstring users[] = {L"C:\\~msdos.sys.neu", L"C:\\~autoexec.bat.neu", L"C:\\~WINZuzzo.BAT.neu"};
    for (const std::wstring& user : users) drives.Write(user, "vom Benutzer", FILE_ATTRIBUTE_READONLY);
    Open();
    Press(0);
    EXPECT_TRUE(form->Ended());
    EXPECT_EQ(drives.Names(), (std::set<std::wstring>{L"autoexec.bat", L"msdos.sys", L"WINDOWS", L"WINZuzzo.BAT",
                                                      L"~msdos.sys.neu", L"~autoexec.bat.neu", L"~WINZuzzo.BAT.neu"}));
    for (const std::wstring& user : users) {
        EXPECT_EQ(drives.Read(user), "vom Benutzer");
        EXPECT_EQ(drives.Attributes(user), DWORD{FILE_ATTRIBUTE_READONLY});
    }
    EXPECT_EQ(drives.Attributes(kMsdos), kRhs);
    EXPECT_EQ(ReadOptionValues(drives.Read(kMsdos))[kBootMenuDelay], 15);
    EXPECT_TRUE(AutoexecContainsZuzzo(drives.Read(kAutoexec)));
}

namespace {

// Vortel opened on the drives, the start batch ticked (BootGUI off) and OK pressed, the program
// killed after this many changes of the save (-1: never): the changes the save made.
std::vector<std::string> KillSave(const TestDrives& drives, int changes) {
    Places places = drives.Drives();
    const auto files = std::make_shared<toolbox::testing::Stopping<toolbox::Win32FileSystem>>();
    places.files = files;
    MainForm saving(places);
    saving.Show();
    SendMessageW(saving.Ctl<CheckBox>(L"Chk", kZuzzoBox).hwnd(), BM_CLICK, 0, 0);
    // Counted from the save on: the start marks MSDOS.SYS a system file through the same files.
    files->changes.clear();
    files->changesLeft = changes;
    MsgBoxScript boxes;
    if (changes >= 0) boxes.Then(vbOK);  // the runtime's error box of the kill
    testkit::RuntimeErrorCatcher killed;
    SendMessageW(saving.Ctl<Button>(L"Command1", kOk).hwnd(), BM_CLICK, 0, 0);
    EXPECT_EQ(killed.Count(), changes < 0 ? 0 : 1);
    EXPECT_EQ(boxes.Calls().size(), changes < 0 ? 0u : 1u);
    if (saving.Loaded()) saving.Unload();
    return files->changes;
}

const std::string kGui = "[Options]\r\nBootGUI=1\r\n";

// The drives for a save of KillSave: BootGUI on, a start file without the call.
void FillForKilledSave(TestDrives& drives) {
    drives.Write(kMsdos, kGui, kRhs);
    drives.Write(kAutoexec, "@echo off\r\n");
}

// The changes of a whole save of KillSave, and how many of them place its record.
std::pair<std::vector<std::string>, std::size_t> StepsOfASave() {
    TestDrives drives;
    FillForKilledSave(drives);
    const std::vector<std::string> steps = KillSave(drives, -1);
    return {steps, std::find(steps.begin(), steps.end(), "Rename") - steps.begin() + 1};
}

// The temporary file beside the target (as the program names it) that holds the content.
std::wstring CopyOf(const TestDrives& drives, const std::wstring& target, const std::string& content) {
    const std::wstring name = target.substr(3);
    for (const std::wstring& file : drives.Names())
        if (platform::IsTemporaryPathFor(name, file) && drives.Read(L"C:\\" + file) == content) return L"C:\\" + file;
    return L"<none>";
}

}  // namespace

// The program killed after each step of a save that turns the start batch on (BootGUI off), and
// started again: MSDOS.SYS, the batch file and the start file are all as before or all new, and
// the boxes show them so. From the moment the save's record is in place the start finishes the
// save and says so, until the save had only its record left to delete; what a save killed before
// its record was in place had written stays as ordinary files, hidden from no listing.
TEST_F(MainFormTest, AStartAfterAKilledSaveBringsTheThreeFilesLevel) {
    const auto [steps, recordInPlace] = StepsOfASave();
    ASSERT_LT(recordInPlace, steps.size());
    for (int stop = 0; stop < static_cast<int>(steps.size()); ++stop) {
        SCOPED_TRACE(stop);
        TestDrives fresh;
        FillForKilledSave(fresh);
        KillSave(fresh, stop);
        for (const std::wstring& name : fresh.Names()) {
            if (name.starts_with(L"~")) {
                EXPECT_EQ(fresh.Attributes(L"C:\\" + name) & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM), 0u)
                    << ::testing::PrintToString(name);
            }
        }
        const bool isNew = static_cast<std::size_t>(stop) >= recordInPlace;
        const bool finished = isNew && static_cast<std::size_t>(stop) + 1 < steps.size();
        MsgBoxScript boxes;
        if (finished) boxes.Then(vbOK);
        MainForm started(fresh.Drives());
        started.Show();
        if (finished)
            ExpectOneBox(boxes, kStoppedSaveFinished, vbInformation);
        else
            EXPECT_TRUE(boxes.Calls().empty());
        EXPECT_EQ(ReadOptionValues(fresh.Read(kMsdos))[kBootGUI], isNew ? 0 : 1);
        EXPECT_EQ(fresh.Attributes(kMsdos), kRhs);
        EXPECT_EQ(fresh.Read(kZuzzo), isNew ? ZuzzoBatchText() : "<missing>");
        EXPECT_EQ(AutoexecContainsZuzzo(fresh.Read(kAutoexec)), isNew);
        EXPECT_EQ(started.Ctl<CheckBox>(L"Chk", kZuzzoBox).Value(), isNew ? 1 : 0);
        EXPECT_EQ(started.Ctl<CheckBox>(L"Chk", kBootGUI).Value(), isNew ? 0 : 1);
        for (const std::wstring& name : fresh.Names()) {
            if (name == L"msdos.sys" || name == L"autoexec.bat" || name == L"WINDOWS" || name == L"WINZuzzo.BAT")
                continue;
            EXPECT_FALSE(isNew) << ::testing::PrintToString(name);
            EXPECT_TRUE(name.starts_with(L"~") && name.ends_with(L".neu")) << ::testing::PrintToString(name);
        }
        started.Unload();
    }
}

// The record's name is taken by a file of the user's: the save is refused and says why, nothing
// changes, and the start leaves the file alone. A record whose new and earlier contents are both
// lost cannot be mended: the start says which file, and keeps the record.
TEST_F(MainFormTest, TheSavesRecordNeverTakesAFileOfTheUsers) {
    const std::wstring plan = L"C:\\~msdos.sys.plan";
    drives.Write(kMsdos, kFixture, kRhs);
    drives.Write(kAutoexec, kAutoexecText);
    drives.Write(plan, "meine Notizen", FILE_ATTRIBUTE_READONLY);
    Open();
    {
        MsgBoxScript boxes;
        boxes.Then(vbOK);
        Press(0);
        ExpectOneBox(boxes,
                     L"Die Datei C:\\~msdos.sys.plan gibt es schon. Beim Speichern wird unter diesem Namen "
                     L"festgehalten, welche Dateien ersetzt werden; bitte benennen Sie die Datei um oder "
                     L"l\u00F6schen Sie sie.\r\n\r\nDas Speichern wurde abgebrochen; die Dateien sind "
                     L"unver\u00E4ndert geblieben.",
                     vbCritical);
        EXPECT_FALSE(form->Ended());
    }
    form->Unload();
    EXPECT_EQ(drives.Read(kMsdos), kFixture);
    EXPECT_EQ(drives.Read(kAutoexec), kAutoexecText);
    EXPECT_EQ(drives.Read(plan), "meine Notizen");
    EXPECT_EQ(drives.Names(), (std::set<std::wstring>{L"autoexec.bat", L"msdos.sys", L"WINDOWS", L"~msdos.sys.plan"}));
    Open();  // no box: the file is no record of a save
    form->Unload();
    EXPECT_EQ(drives.Read(plan), "meine Notizen");

    // A record of ours whose new content of MSDOS.SYS and earlier content of the start file are
    // both gone: neither way is open.
    auto physical = [&](const wchar_t* path) { return toolbox::ToCp1252(drives.Physical(path)); };
    using toolbox::testing::RecordedContent;
    drives.Write(plan,
                 toolbox::testing::WholeRecord(
                     "Datei=" + physical(L"C:\\msdos.sys") +
                         "\r\nNeu=" + RecordedContent(physical(L"C:\\~msdos.sys.0a1b2c3d.neu"), "neu", kRhs) +
                         "\r\nAlt=" + RecordedContent(physical(L"C:\\~msdos.sys.11112222.neu"), kFixture, kRhs) +
                         "\r\nDatei=" + physical(L"C:\\autoexec.bat") +
                         "\r\nNeu=" + RecordedContent(physical(L"C:\\~autoexec.bat.33334444.neu"), kAutoexecText, 0) +
                         "\r\nAlt=" + RecordedContent(physical(L"C:\\~autoexec.bat.55556666.neu"), "alt", 0) + "\r\n",
                     2));
    MsgBoxScript boxes;
    boxes.Then(vbOK);
    Open();
    ExpectOneBox(boxes,
                 L"Das letzte Speichern wurde unterbrochen und konnte nicht zu Ende gebracht werden: Die Datei "
                 L"C:\\~msdos.sys.0a1b2c3d.neu l\u00E4sst sich nicht ersetzen. Die Datei existiert nicht.\r\n\r\n"
                 L"Bitte pr\u00FCfen Sie MSDOS.SYS, C:\\autoexec.bat und C:\\WINZuzzo.BAT.",
                 vbCritical);
    EXPECT_EQ(drives.Read(kMsdos), kFixture);
    EXPECT_EQ(drives.Read(kAutoexec), kAutoexecText);
    EXPECT_TRUE(drives.Exists(plan));
}

// A file at the record's name that begins as a record but is cut (at a line or after the first
// line), or a whole record that names files other than Vortel's three and their temporary files
// beside them: the start changes nothing, says so naming the record, and leaves it. A stale record
// whose save had ended goes without a word, and the file of the user's that it names stays.
TEST_F(MainFormTest, AStartActsOnlyOnTheSavesOwnFiles) {
    const std::wstring plan = L"C:\\~msdos.sys.plan";
    const std::wstring check =
        L"\r\n\r\nBitte pr\u00FCfen Sie MSDOS.SYS, C:\\autoexec.bat und C:\\WINZuzzo.BAT und "
        L"l\u00F6schen Sie danach die Datei C:\\~msdos.sys.plan.";
    const std::wstring damaged =
        L"Die Datei C:\\~msdos.sys.plan h\u00E4lt fest, welche Dateien ein unterbrochenes "
        L"Speichern ersetzt, ist aber besch\u00E4digt oder unvollst\u00E4ndig. Es wurde daher "
        L"nichts ge\u00E4ndert." +
        check;
    const std::wstring foreign =
        L"Die Datei C:\\~msdos.sys.plan h\u00E4lt ein unterbrochenes Speichern fest, das "
        L"nicht von Vortel stammt: Sie nennt andere Dateien als MSDOS.SYS, C:\\autoexec.bat "
        L"und C:\\WINZuzzo.BAT. Es wurde daher nichts ge\u00E4ndert." +
        check;
    const std::size_t recordInPlace = StepsOfASave().second;
    using toolbox::testing::RecordedContent;
    using toolbox::testing::WholeRecord;
    const struct {
        const char* name;
        // Makes the record; physical gives a path as the record spells it.
        std::function<std::string(TestDrives&, std::function<std::string(const wchar_t*)>)> record;
        std::optional<std::wstring> box;
    } cases[] = {
        {"its first line alone", [](TestDrives&, auto) { return std::string("[Gemeinsames Speichern]\r\n"); }, damaged},
        {"cut after its first target",
         [&](TestDrives& d, auto) {
             KillSave(d, static_cast<int>(recordInPlace));
             const std::string text = d.Read(plan);
             std::size_t end = 0;
             for (int line = 0; line < 4; ++line) end = text.find("\r\n", end) + 2;
             return text.substr(0, end);
         },
         damaged},
        // Of the form before the end line: a target that is not there and goes, an earlier
        // content that is no copy of it; nothing would stop that "copy" from going too.
        {"of an older form, naming a file elsewhere",
         [](TestDrives& d, auto physical) {
             d.Write(L"C:\\Daten\\Brief.doc", "Lieber Hans", FILE_ATTRIBUTE_READONLY);
             return "[Gemeinsames Speichern]\r\nDatei=" + physical(L"C:\\WINZuzzo.BAT") +
                    "\r\nNeu=\r\nAlt=" + physical(L"C:\\Daten\\Brief.doc") + "|1|0000000000000000\r\n";
         },
         damaged},
        {"of an older form, by a relative path",
         [](TestDrives& d, auto physical) {
             d.Write(L"C:\\WINDOWS\\SYSTEM\\x.dll", "x");
             SetCurrentDirectoryW(d.Physical(L"C:\\WINDOWS\\SYSTEM").c_str());
             return "[Gemeinsames Speichern]\r\nDatei=" + physical(L"C:\\WINZuzzo.BAT") +
                    "\r\nNeu=\r\nAlt=..\\..\\WINDOWS\\win.ini|1|0000000000000000\r\n";
         },
         damaged},
        {"an earlier content elsewhere",
         [](TestDrives& d, auto physical) {
             d.Write(L"C:\\Daten\\Brief.doc", "Lieber Hans", FILE_ATTRIBUTE_READONLY);
             return WholeRecord("Datei=" + physical(L"C:\\msdos.sys") + "\r\nNeu=\r\nAlt=" +
                                    RecordedContent(physical(L"C:\\Daten\\Brief.doc"), "Lieber Hans", 1) + "\r\n",
                                1);
         },
         foreign},
        // The path is taken from the current folder.
        {"an earlier content by a relative path",
         [](TestDrives& d, auto) {
             d.Write(L"C:\\WINDOWS\\SYSTEM\\x.dll", "x");
             SetCurrentDirectoryW(d.Physical(L"C:\\WINDOWS\\SYSTEM").c_str());
             return WholeRecord("Datei=" + toolbox::ToCp1252(d.Physical(kMsdos)) + "\r\nNeu=\r\nAlt=" +
                                    RecordedContent("..\\..\\WINDOWS\\win.ini", "[windows]", 0) + "\r\n",
                                1);
         },
         foreign},
        {"a target that is not Vortel's",
         [](TestDrives& d, auto physical) {
             d.Write(L"C:\\WINDOWS\\~win.ini.0a1b2c3d.neu", "gef\xE4lscht");
             return WholeRecord(
                 "Datei=" + physical(L"C:\\msdos.sys") +
                     "\r\nNeu=\r\nAlt=\r\nDatei=" + physical(L"C:\\WINDOWS\\win.ini") +
                     "\r\nNeu=" + RecordedContent(physical(L"C:\\WINDOWS\\~win.ini.0a1b2c3d.neu"), "gef\xE4lscht", 0) +
                     "\r\nAlt=\r\n",
                 2);
         },
         foreign},
        // MSDOS.SYS holds what the record calls its new content: the save had ended. The copy
        // the record names holds something else: it is the user's file.
        {"a stale record naming a file of the user's",
         [](TestDrives& d, auto physical) {
             d.Write(L"C:\\~msdos.sys.0000abcd.neu", "vom Benutzer", FILE_ATTRIBUTE_READONLY);
             return WholeRecord(
                 "Datei=" + physical(L"C:\\msdos.sys") +
                     "\r\nNeu=" + RecordedContent(physical(L"C:\\~msdos.sys.11112222.neu"), kGui, kRhs) +
                     "\r\nAlt=" + RecordedContent(physical(L"C:\\~msdos.sys.0000abcd.neu"), "alt", kRhs) + "\r\n",
                 1);
         },
         std::nullopt},
    };
    wchar_t folder[MAX_PATH] = {};
    GetCurrentDirectoryW(MAX_PATH, folder);
    for (const auto& c : cases) {
        TestDrives fresh;
        FillForKilledSave(fresh);
        fresh.Write(L"C:\\WINDOWS\\win.ini", "[windows]", FILE_ATTRIBUTE_READONLY);
        auto physical = [&](const wchar_t* path) { return toolbox::ToCp1252(fresh.Physical(path)); };
        fresh.Write(plan, c.record(fresh, physical));
        auto files = fresh.Files();
        MsgBoxScript boxes;
        if (c.box) boxes.Then(vbOK);
        MainForm started(fresh.Drives());
        started.Show();
        SetCurrentDirectoryW(folder);
        if (c.box) {
            ExpectOneBox(boxes, *c.box, vbCritical);
        } else {
            EXPECT_TRUE(boxes.Calls().empty()) << c.name;
            EXPECT_EQ(files.erase(L"C\\~msdos.sys.plan"), 1u) << c.name;
        }
        EXPECT_EQ(fresh.Files(), files) << c.name;
        EXPECT_EQ(ReadOptionValues(fresh.Read(kMsdos))[kBootGUI], 1) << c.name;
        started.Unload();
    }
}

// Vortel killed once its record was in place, and again once the start file was replaced; then a
// line added to the start file: the next start replaces nothing, names the changed file and
// where its earlier and new contents lie, and leaves the record and the copies.
TEST_F(MainFormTest, AStartKeepsWhatTheUserChangedAfterAKill) {
    const auto [steps, recordInPlace] = StepsOfASave();
    const std::size_t autoexecReplaced = steps.rend() - std::find(steps.rbegin(), steps.rend(), "Replace");
    const std::string earlier = "@echo off\r\n", fresh = earlier + kCall;
    for (const std::size_t stop : {recordInPlace, autoexecReplaced}) {
        SCOPED_TRACE(stop);
        TestDrives drives;
        FillForKilledSave(drives);
        KillSave(drives, static_cast<int>(stop));
        const std::wstring earlierCopy = CopyOf(drives, kAutoexec, earlier),
                           freshCopy = CopyOf(drives, kAutoexec, fresh);
        drives.Write(kAutoexec, drives.Read(kAutoexec) + "REM vom Benutzer\r\n");
        const auto files = drives.Files();
        MsgBoxScript boxes;
        boxes.Then(vbOK);
        MainForm started(drives.Drives());
        started.Show();
        ExpectOneBox(boxes,
                     L"Das letzte Speichern wurde unterbrochen, und danach wurde die Datei C:\\autoexec.bat "
                     L"ge\u00E4ndert. Damit diese \u00C4nderung nicht verloren geht, wurde nichts ersetzt.\r\n\r\n"
                     L"Ihr fr\u00FCherer Inhalt liegt in " +
                         earlierCopy + L".\r\n" +
                         (stop == recordInPlace ? L"Ihr neuer Inhalt liegt in " + freshCopy + L"."
                                                : std::wstring(L"Ihr neuer Inhalt ist nicht mehr vorhanden.")) +
                         L"\r\n\r\nBitte pr\u00FCfen Sie MSDOS.SYS, C:\\autoexec.bat und C:\\WINZuzzo.BAT und "
                         L"l\u00F6schen Sie danach die Datei C:\\~msdos.sys.plan.",
                     vbCritical);
        EXPECT_NE(earlierCopy, L"<none>");
        EXPECT_EQ(freshCopy == L"<none>", stop != recordInPlace);
        EXPECT_EQ(drives.Files(), files);
        EXPECT_NE(drives.Read(kAutoexec).find("REM vom Benutzer"), std::string::npos);
        started.Unload();
    }
}

// A save refused names the file and the cause as the system gives it; the files stay as they were.
TEST_F(MainFormTest, ARefusedSaveNamesTheCause) {
    using Fault = std::function<std::shared_ptr<void>(TestDrives&)>;
    const struct {
        const char* name;
        Fault fault;  // brought about once the window is open, for as long as it lives
        std::wstring file, cause;
    } cases[] = {
        {"the disk full", [](TestDrives&) { return std::make_shared<testkit::FullDisk>(0); }, kMsdos,
         L"Der Datentr\u00E4ger ist voll."},
        {"MSDOS.SYS held by another program",
         [](TestDrives& d) { return std::make_shared<testkit::HeldFile>(d.Physical(kMsdos)); }, kMsdos,
         L"Die Datei wird von einem anderen Programm benutzt."},
        {"the start file held by another program",
         [](TestDrives& d) { return std::make_shared<testkit::HeldFile>(d.Physical(kAutoexec)); }, kAutoexec,
         L"Die Datei wird von einem anderen Programm benutzt."},
        {"a folder in place of the batch file",
         [](TestDrives& d) {
             CreateDirectoryW(d.Physical(kZuzzo).c_str(), nullptr);
             return nullptr;
         },
         kZuzzo, L"Unter diesem Namen gibt es einen Ordner."},
        {"MSDOS.SYS gone since the start",
         [](TestDrives& d) {
             SetFileAttributesW(d.Physical(kMsdos).c_str(), FILE_ATTRIBUTE_NORMAL);
             DeleteFileW(d.Physical(kMsdos).c_str());
             return nullptr;
         },
         kMsdos, L"Die Datei existiert nicht."},
    };
    for (const auto& c : cases) {
        TestDrives fresh;
        fresh.Write(kMsdos, kFixture, kRhs);
        fresh.Write(kAutoexec, kAutoexecText);
        MainForm window(fresh.Drives());
        window.Show();
        ASSERT_EQ(window.Ctl<CheckBox>(L"Chk", kZuzzoBox).Value(), 1) << c.name;
        const auto files = fresh.Files();
        {
            auto fault = c.fault(fresh);
            MsgBoxScript boxes;
            boxes.Then(vbOK);
            SendMessageW(window.Ctl<Button>(L"Command1", kOk).hwnd(), BM_CLICK, 0, 0);
            fault.reset();
            ASSERT_EQ(boxes.Calls().size(), 1u) << c.name;
            EXPECT_EQ(boxes.Calls()[0].prompt, L"Die Datei " + c.file +
                                                   L" konnte nicht gespeichert werden; sie ist unver\u00E4ndert "
                                                   L"geblieben. " +
                                                   c.cause + L"\r\n\r\nDas Speichern wurde abgebrochen.")
                << c.name;
            EXPECT_EQ(boxes.Calls()[0].style, vbCritical) << c.name;
        }
        EXPECT_FALSE(window.Ended()) << c.name;
        auto left = files;
        if (!fresh.Exists(kMsdos)) left.erase(L"C\\msdos.sys");  // the fault took it
        EXPECT_EQ(fresh.Files(), left) << c.name;
        window.Unload();
    }
}

namespace {

// A Windows bitmap of 2 x 2 pixels, as the logo files are bitmaps under another name.
std::string TinyBitmap() {
    std::string b = "BM";
    auto u32 = [&b](uint32_t v) {
        for (int i = 0; i < 4; ++i) b += static_cast<char>(v >> (8 * i));
    };
    auto u16 = [&b](uint16_t v) {
        b += static_cast<char>(v & 0xFF);
        b += static_cast<char>(v >> 8);
    };
    u32(14 + 40 + 16);
    u32(0);
    u32(14 + 40);
    u32(40);
    u32(2);
    u32(2);
    u16(1);
    u16(24);
    u32(0);
    u32(16);
    u32(2835);
    u32(2835);
    u32(0);
    u32(0);
    b += std::string(16, '\x7F');
    return b;
}

}  // namespace

TEST_F(MainFormTest, LogoPreviewsFromFilesOrStandIns) {
    drives.Write(kMsdos, kFixture, kRhs);
    drives.Write(L"C:\\logo.sys", TinyBitmap(), FILE_ATTRIBUTE_HIDDEN);  // hidden files do not count
    drives.Write(L"C:\\WINDOWS\\logow.sys", TinyBitmap());
    drives.Write(L"C:\\WINDOWS\\logos.sys", "no picture");
    Open();
    ASSERT_EQ(Chk(kLogo).Value(), 1);
    EXPECT_EQ(form->LogoPicture(0), form->LogoPicture(3));
    EXPECT_NE(form->LogoPicture(3), nullptr);
    HBITMAP fromFile = form->LogoPicture(1);
    EXPECT_NE(fromFile, nullptr);
    EXPECT_NE(fromFile, form->LogoPicture(4));
    EXPECT_EQ(form->LogoPicture(2), nullptr);  // no readable picture: the preview stays as it was
    Click(Chk(kLogo));
    EXPECT_EQ(Tab(), 5);
    for (int i = 0; i <= 2; ++i) EXPECT_EQ(form->LogoPicture(i), nullptr) << i;
    drives.Write(L"C:\\WINDOWS\\logos.sys", "");
    SetFileAttributesW(drives.Physical(L"C:\\WINDOWS\\logos.sys").c_str(), FILE_ATTRIBUTE_SYSTEM);
    Click(Chk(kLogo));
    EXPECT_EQ(form->LogoPicture(0), form->LogoPicture(3));
    EXPECT_NE(form->LogoPicture(1), nullptr);
    EXPECT_EQ(form->LogoPicture(2), form->LogoPicture(4));
}

TEST_F(MainFormTest, EachTabHasItsTip) {
    drives.Write(kMsdos, kFixture, kRhs);
    Open();
    const TabStrip strip = form->Ctl<TabStrip>(L"TabStrip1");
    EXPECT_EQ(strip.Count(), 5);
    EXPECT_EQ(strip.TabCaption(4), L"Drive-/DoubleSpace");
    const std::wstring expected[] = {
        L"Wie soll das Boot-Men\u00FC dargestellt werden?", L"Auf welche Weise soll Windows gestartet werden?",
        L"Soll SmartDrive mit doppelter Pufferung arbeiten?", L"Welche Datenkomprimierer sollen eingesetzt werden?",
        L"Sollen Start- und Ende-Logos angezeigt werden?"};
    HWND tips = reinterpret_cast<HWND>(SendMessageW(strip.hwnd(), TCM_GETTOOLTIPS, 0, 0));
    ASSERT_NE(tips, nullptr);
    for (int tab = 1; tab <= 5; ++tab) {
        EXPECT_EQ(strip.TabToolTip(tab), expected[tab - 1]);
        // Each tip lies over its tab as the narrowed tabs stand.
        TTTOOLINFOW tool{};
        tool.cbSize = sizeof tool;
        tool.hwnd = strip.hwnd();
        tool.uId = static_cast<UINT_PTR>(tab);
        ASSERT_TRUE(SendMessageW(tips, TTM_GETTOOLINFOW, 0, reinterpret_cast<LPARAM>(&tool)));
        RECT place{};
        SendMessageW(strip.hwnd(), TCM_GETITEMRECT, static_cast<WPARAM>(tab - 1), reinterpret_cast<LPARAM>(&place));
        EXPECT_TRUE(EqualRect(&tool.rect, &place)) << tab;
    }
}

// What the user sees: unticking the logo box empties the three previews at once.
TEST_F(MainFormTest, UntickingTheLogosEmptiesThePreviewsOnScreen) {
    drives.Write(kMsdos, kFixture, kRhs);
    Open();
    SetFocus(Chk(kLogo).hwnd());
    ASSERT_EQ(Tab(), 5);
    auto pixel = [&](HWND window, int x, int y) {
        RedrawWindow(form->hwnd(), nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
        HDC dc = GetDC(window);
        const COLORREF color = GetPixel(dc, x, y);
        ReleaseDC(window, dc);
        return color;
    };
    // Off the text in the middle of the stand-ins.
    auto shown = [&](int i) { return pixel(form->Ctl<ImageBox>(L"Logo", i).hwnd(), 3, 3); };
    const COLORREF page = pixel(form->Ctl<PictureBox>(L"Picture1", 4).hwnd(), 3, 3);
    EXPECT_EQ(shown(0), RGB(0, 0, 128));  // the start logo's stand-in
    EXPECT_EQ(shown(1), RGB(0, 0, 0));
    Click(Chk(kLogo));
    for (int i = 0; i <= 2; ++i) EXPECT_EQ(shown(i), page) << i;
}
