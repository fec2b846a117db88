// The main window in-process under Wine, on real folder trees through the real file system.
#include "folder-comparison/core/Texts.h"
#include "folder-comparison/shell/MainForm.h"
#include "folder-comparison/shell/MainFormLayout.h"
#include "folder-comparison/tests/TempTree.h"
#include "platform/forms/Runtime.h"
#include "platform/testing/FileFaults.h"
#include "platform/testing/TestSupport.h"
#include "platform/testing/TextFit.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>

using namespace platform;
using namespace sondrak;
using sondrak::fakes::TempTree;
using testkit::MsgBoxScript;
using toolbox::FileTime;

namespace {

constexpr FileTime kOld{1979, 12, 31, 23, 59, 59};  // before the old "80" pivot
constexpr FileTime kNew{1981, 1, 2, 3, 4, 5};
constexpr FileTime kSame{2001, 2, 3, 4, 5, 6};

std::string Big(char last) {
    std::string s(262145, 'q');
    s.back() = last;
    return s;
}

class MainFormTest : public ::testing::Test {
protected:
    MainFormTest() {
        form.Show();
        // Both trees: nested folders, names differing only in case, one-sided, dot-, empty and big files.
        left.Write(L"Readme.TXT", "same", kSame);
        right.Write(L"README.txt", "same", kSame);
        left.Write(L"sub\\older-left.txt", "abc", kOld);
        right.Write(L"Sub\\older-left.txt", "abcdef", kNew);
        left.Write(L"sub\\deep\\newer-left.txt", "left is newer", kNew);
        right.Write(L"sub\\deep\\newer-left.txt", "right is old!", kOld);
        left.Write(L"big.bin", Big('a'), kSame);
        right.Write(L"big.bin", Big('b'), kSame);
        left.Write(L"empty.txt", "", kSame);
        right.Write(L"empty.txt", "", kSame);
        left.Write(L"only-left.txt", "L", kSame);
        right.Write(L"z\\only-right.txt", "R", kSame);
        left.Write(L".dotfile", "x", kSame);
        right.Write(L".dotdir\\inside.txt", "x", kSame);
    }
    ListView Liste() { return form.Ctl<ListView>(L"Liste"); }
    void Drop(const std::vector<std::wstring>& items, bool first) {
        const std::vector<std::wstring> files = items;
        EventArgs args;
        args.files = &files;
        args.x = first ? 100 : Liste().ColumnWidth(1) + 100;
        form.Fire(L"Liste", Event::OLEDragDrop, args);
    }
    void DropBoth() {
        Drop({left.Root()}, true);
        Drop({right.Root()}, false);
    }
    std::vector<std::wstring> Column(int column) {
        std::vector<std::wstring> texts;
        for (int i = 1; i <= Liste().Count(); ++i) texts.push_back(Liste().Text(i, column));
        return texts;
    }
    int ItemOf(const std::wstring& text) {
        for (int i = 1; i <= Liste().Count(); ++i)
            if (Liste().Text(i, 1) == text || Liste().Text(i, 3) == text) return i;
        return 0;
    }
    std::wstring Status(int panel) { return form.Ctl<StatusBar>(L"Status").PanelText(panel); }
    void Press(int button) { form.Ctl<Button>(L"Btn", button).Press(); }
    void ChooseDateMode() { form.Ctl<OptionButton>(L"CompModeOpt", kOptDate).SetValue(true); }
    // "&Vergleich", its summary's question whether to copy the list answered No.
    void CompareWithoutCopying() {
        MsgBoxScript boxes;
        boxes.Then(vbNo);
        Press(kBtnVergleich);
        ASSERT_EQ(boxes.Calls().size(), 1u);
        EXPECT_EQ(boxes.Calls()[0].style, vbYesNo | vbInformation);
    }
    void Popup(int item, int entry) {
        Liste().SetSelectedItem(item);
        testkit::PopupScript popups;
        popups.Then(L"pumXXX", entry);
        EventArgs args;
        args.number = item;
        form.Fire(L"Liste", Event::ItemClick, args);
        for (const auto& call : popups.Calls()) shownMenu = call.menu + L"/" + call.defaultItem;
    }

    TempTree left, right;
    MainForm form;
    std::wstring shownMenu;
};

const std::vector<std::wstring> kLeftColumn = {L"",
                                               L"big.bin",
                                               L"empty.txt",
                                               L"only-left.txt",
                                               L"Readme.TXT",
                                               L"sub\\deep\\newer-left.txt",
                                               L"sub\\older-left.txt"};
const std::vector<std::wstring> kRightColumn = {
    L"z\\only-right.txt",  L"big.bin", L"empty.txt", L"", L"README.txt", L"Sub\\deep\\newer-left.txt",
    L"Sub\\older-left.txt"};

}  // namespace

TEST_F(MainFormTest, StartsInBinaryModeWithEmptyTips) {
    EXPECT_EQ(form.Caption(), kTitle);
    EXPECT_FALSE(form.Ctl<Button>(L"Btn", kBtnAbgleich).Enabled());
    EXPECT_EQ(form.Ctl<CheckBox>(L"SpeedCheck").Value(), 0);
    EXPECT_EQ(form.Ctl<CheckBox>(L"ToolTipCheck").Value(), 0);
    EXPECT_EQ(Liste().Count(), 0);
    EXPECT_EQ(Liste().ColumnText(1), L"Erster Ordner");
    EXPECT_EQ(Liste().ColumnText(3), L"Zweiter Ordner");
    ChooseDateMode();
    EXPECT_TRUE(form.Ctl<Button>(L"Btn", kBtnAbgleich).Enabled());
    form.Ctl<OptionButton>(L"CompModeOpt", kOptBinary).SetValue(true);
    EXPECT_FALSE(form.Ctl<Button>(L"Btn", kBtnAbgleich).Enabled());
}

TEST_F(MainFormTest, ArrowKeysOnTheCheckBoxesLeaveTheComparisonMode) {
    for (const wchar_t* check : {L"ToolTipCheck", L"SpeedCheck"}) {
        for (UINT key : {VK_DOWN, VK_UP, VK_RIGHT, VK_LEFT}) {
            SetFocus(form.Ctl<CheckBox>(check).hwnd());
            platform::testkit::PressKey(key);
            EXPECT_TRUE(form.Ctl<OptionButton>(L"CompModeOpt", kOptBinary).Value()) << key;
            EXPECT_FALSE(form.Ctl<OptionButton>(L"CompModeOpt", kOptDate).Value()) << key;
            EXPECT_EQ(platform::testkit::KeyFocus(), form.Ctl<CheckBox>(check).hwnd()) << key;
        }
    }
    // Within the two modes the arrows still choose.
    SetFocus(form.Ctl<OptionButton>(L"CompModeOpt", kOptBinary).hwnd());
    platform::testkit::PressKey(VK_UP);
    EXPECT_TRUE(form.Ctl<OptionButton>(L"CompModeOpt", kOptDate).Value());
}

TEST_F(MainFormTest, EveryTextFitsItsControl) {
    EXPECT_THAT(platform::testkit::CutTexts(form.hwnd()), ::testing::IsEmpty());
}

TEST_F(MainFormTest, ToolTipSwitch) {
    const CheckBox speed = form.Ctl<CheckBox>(L"SpeedCheck");
    const StatusBar status = form.Ctl<StatusBar>(L"Status");
    form.Ctl<CheckBox>(L"ToolTipCheck").SetValue(1);
    EXPECT_EQ(speed.ToolTip(), L"Erh\u00F6ht die Performance von Sondrak 98-B zu Lasten anderer Tasks.");
    EXPECT_EQ(Liste().ToolTip(), L"Die zu vergleichenden Verzeichnisse in die linke und rechte Spalte ziehen.");
    EXPECT_EQ(form.Ctl<Button>(L"Btn", kBtnHilfe).ToolTip(), L"Gibt Zusatzinfos \u00FCber das Programm");
    EXPECT_EQ(status.PanelToolTip(1), L"Anzahl der Dateien in der Liste.");
    EXPECT_EQ(form.Ctl<OptionButton>(L"CompModeOpt", kOptDate).ToolTip(),
              L"W\u00E4hlt den versionsbezogenen Vergleichsmodus");
    form.Ctl<CheckBox>(L"ToolTipCheck").SetValue(0);
    for (const wchar_t* name : {L"Liste", L"Bar", L"ToolTipCheck", L"SpeedCheck"})
        EXPECT_EQ(form.Ctl<platform::Control>(name).ToolTip(), L"") << name;
    for (int index : form.Indices(L"Btn")) EXPECT_EQ(form.Ctl<Button>(L"Btn", index).ToolTip(), L"");
    for (int index : form.Indices(L"CompModeOpt"))
        EXPECT_EQ(form.Ctl<OptionButton>(L"CompModeOpt", index).ToolTip(), L"");
    EXPECT_EQ(status.PanelToolTip(1), L"");
    EXPECT_EQ(status.PanelToolTip(2), L"");
}

TEST_F(MainFormTest, DropsRefusedWithoutIcon) {
    MsgBoxScript boxes;
    boxes.Then(vbOK).Then(vbOK);
    Drop({left.Root(), right.Root()}, true);
    Drop({left.Path(L"Readme.TXT")}, true);
    ASSERT_EQ(boxes.Calls().size(), 2u);
    EXPECT_EQ(boxes.Calls()[0].prompt, L"Bitte jeweils nur ein einzelnes Verzeichnis in die Liste ziehen!");
    EXPECT_EQ(boxes.Calls()[1].prompt, L"Bitte nur Verzeichnisse (keine Einzeldateien) in die Liste ziehen!");
    for (const MsgBoxCall& call : boxes.Calls()) {
        EXPECT_EQ(call.style, vbOKOnly);
        EXPECT_EQ(call.title, kTitle);
    }
    EXPECT_EQ(Liste().Count(), 0);
}

TEST_F(MainFormTest, TwoDropsCollectOneSortedList) {
    Drop({left.Root()}, true);
    EXPECT_EQ(Liste().ColumnText(1), left.Root());
    EXPECT_EQ(Status(1), L"6 Dateien");
    Drop({right.Root()}, false);
    EXPECT_EQ(Liste().ColumnText(3), right.Root());
    EXPECT_EQ(Column(1), kLeftColumn);
    EXPECT_EQ(Column(3), kRightColumn);
    EXPECT_EQ(Status(1), L"7 Dateien");
    EXPECT_EQ(Liste().Text(ItemOf(L"sub\\older-left.txt"), 5), L"1979123123:59:59|31.12.1979 23:59:59");
    EXPECT_EQ(Liste().Text(ItemOf(L"sub\\older-left.txt"), 6), L"1981010203:04:05|02.01.1981 03:04:05");
    // A click on column 3 sorts by it; again, the other way round.
    form.Fire(L"Liste", Event::ColumnClick, EventArgs{.number = 3});
    EXPECT_EQ(Column(3).front(), L"");
    form.Fire(L"Liste", Event::ColumnClick, EventArgs{.number = 3});
    EXPECT_EQ(Column(3).front(), L"z\\only-right.txt");
    // A new first folder starts a new list and resets the second caption.
    Drop({right.Path(L"z")}, true);
    EXPECT_EQ(Column(1), (std::vector<std::wstring>{L"only-right.txt"}));
    EXPECT_EQ(Liste().ColumnText(3), L"Zweiter Ordner");
    EXPECT_EQ(Status(1), L"1 Datei");
}

TEST_F(MainFormTest, BinaryComparisonSymbolsSummaryAndClipboard) {
    DropBoth();
    MsgBoxScript boxes;
    boxes.Then(vbYes);
    Press(kBtnVergleich);
    EXPECT_EQ(Column(2), (std::vector<std::wstring>{L"?", L"<>", L"=", L"?", L"=", L"<>", L"<"}));
    ASSERT_EQ(boxes.Calls().size(), 1u);
    const std::wstring rule(60, L'_');
    EXPECT_EQ(boxes.Calls()[0].prompt,
              L"Ergebnis des Bin\u00E4rvergleichs von 7 Dateien:\r" + rule +
                  L"\r\r"
                  L"2 Dateien sind verwaist.\r1 Dateien haben eine unterschiedliche L\u00E4nge.\r"
                  L"2 Dateien sind zwar gleich gro\u00DF, aber nicht identisch.\r2 Dateien sind absolut identisch.\r" +
                  rule + L"\r\rM\u00F6chten Sie die Vergleichsliste jetzt in die Zwischenablage kopieren?");
    EXPECT_EQ(boxes.Calls()[0].style, vbYesNo | vbInformation);
    EXPECT_EQ(boxes.Calls()[0].title, kTitle);
    EXPECT_EQ(
        ClipboardText(),
        L"\t?\tz\\only-right.txt\r\nbig.bin\t<>\tbig.bin\r\nempty.txt\t=\tempty.txt\r\n"
        L"only-left.txt\t?\t\r\nReadme.TXT\t=\tREADME.txt\r\n"
        L"sub\\deep\\newer-left.txt\t<>\tSub\\deep\\newer-left.txt\r\nsub\\older-left.txt\t<\tSub\\older-left.txt\r\n");
    EXPECT_EQ(form.Ctl<ProgressBar>(L"Bar").Value(), 0);
    // "No" leaves the clipboard alone. The run reads the sizes as they are now: the first
    // file, grown since the drop, is longer though it starts as the other.
    left.Write(L"sub\\older-left.txt", "abcdefg", kOld);
    SetClipboardText(L"unchanged");
    boxes.Then(vbNo);
    Press(kBtnVergleich);
    EXPECT_EQ(ClipboardText(), L"unchanged");
    EXPECT_EQ(Liste().Text(ItemOf(L"sub\\older-left.txt"), 2), L">");
}

TEST_F(MainFormTest, DateComparisonAndSynchronisationOnDisk) {
    DropBoth();
    ChooseDateMode();
    {
        MsgBoxScript boxes;
        boxes.Then(vbNo);
        Press(kBtnVergleich);
        EXPECT_EQ(Column(2), (std::vector<std::wstring>{L"? <--", L"=", L"=", L"? -->", L"=", L"-->", L"<--"}));
        EXPECT_EQ(boxes.Calls()[0].prompt.substr(0, 50), L"Ergebnis des Versionsvergleichs von 7 Dateien:\r___");
        EXPECT_NE(boxes.Calls()[0].prompt.find(L"\r\r2 Dateien sind verwaist."), std::wstring::npos);
    }
    // Set by hand: copy the one-sided files over, delete the empty ones on both sides, skip big.bin.
    Popup(ItemOf(L"z\\only-right.txt"), kPopCopyLeft);
    EXPECT_EQ(shownMenu, L"pum/pumXXX");
    Popup(ItemOf(L"only-left.txt"), kPopCopyRight);
    Popup(ItemOf(L"empty.txt"), kPopDeleteBoth);
    Popup(ItemOf(L"big.bin"), kPopSkip);
    Popup(ItemOf(L"Readme.TXT"), kPopCancel);  // "&Abbrechen" changes nothing
    EXPECT_EQ(Column(2), (std::vector<std::wstring>{L"<--", L"][", L"XX", L"-->", L"=", L"-->", L"<--"}));

    MsgBoxScript boxes;
    Press(kBtnAbgleich);
    EXPECT_TRUE(boxes.Calls().empty());
    EXPECT_EQ(Liste().Count(), 0);
    EXPECT_EQ(form.Ctl<ProgressBar>(L"Bar").Value(), 0);
    EXPECT_EQ(left.Read(L"z\\only-right.txt"), "R");
    EXPECT_EQ(right.Read(L"only-left.txt"), "L");
    EXPECT_EQ(right.Read(L"sub\\deep\\newer-left.txt"), "left is newer");
    EXPECT_EQ(right.TimeOf(L"sub\\deep\\newer-left.txt").year, 1981);
    EXPECT_EQ(left.Read(L"sub\\older-left.txt"), "abcdef");
    EXPECT_EQ(left.TimeOf(L"sub\\older-left.txt").second, 5);
    EXPECT_FALSE(left.Exists(L"empty.txt"));
    EXPECT_FALSE(right.Exists(L"empty.txt"));
    EXPECT_EQ(right.Read(L"big.bin"), Big('b'));
    EXPECT_EQ(left.Files().size(), 7u);  // dot-file included, no temporary left behind
    EXPECT_EQ(right.Files().size(), 7u);
}

// Files of the user's named as temporary files are, the right one read-only: listed, compared
// and synchronised like any other, and the copy of the file beside them leaves them alone.
TEST_F(MainFormTest, FilesNamedLikeTemporaryFilesAreComparedAndKept) {
    left.Write(L"Bericht.doc", "neu", kNew);
    right.Write(L"Bericht.doc", "alt", kOld);
    left.Write(L"~Bericht.doc.neu", "Notiz", kSame);
    right.Write(L"~Bericht.doc.neu", "Notiz", kSame);
    right.SetReadOnly(L"~Bericht.doc.neu", true);
    left.Write(L"~Brief.txt.neu", "neuer", kNew);
    right.Write(L"~Brief.txt.neu", "alter", kOld);
    DropBoth();
    ChooseDateMode();
    CompareWithoutCopying();
    EXPECT_EQ(Liste().Text(ItemOf(L"~Bericht.doc.neu"), 2), L"=");
    EXPECT_EQ(Liste().Text(ItemOf(L"~Brief.txt.neu"), 2), L"-->");
    EXPECT_EQ(Liste().Text(ItemOf(L"Bericht.doc"), 2), L"-->");
    const std::size_t rightFiles = right.Files().size();
    MsgBoxScript boxes;
    Press(7);
    EXPECT_TRUE(boxes.Calls().empty());
    EXPECT_EQ(right.Read(L"Bericht.doc"), "neu");
    EXPECT_EQ(right.Read(L"~Brief.txt.neu"), "neuer");
    EXPECT_EQ(right.Read(L"~Bericht.doc.neu"), "Notiz");
    EXPECT_TRUE(GetFileAttributesW(right.Path(L"~Bericht.doc.neu").c_str()) & FILE_ATTRIBUTE_READONLY);
    EXPECT_EQ(right.Files().size(), rightFiles);  // no temporary file left either
    right.SetReadOnly(L"~Bericht.doc.neu", false);
}

TEST_F(MainFormTest, FailureBoxAnswers) {
    DropBoth();
    ChooseDateMode();
    CompareWithoutCopying();
    Popup(ItemOf(L"Readme.TXT"), kPopDeleteLeft);           // delete the left one
    Popup(ItemOf(L"empty.txt"), kPopDeleteRight);           // delete the right one
    right.SetReadOnly(L"sub\\deep\\newer-left.txt", true);  // "-->" cannot replace it
    left.SetReadOnly(L"Readme.TXT", true);
    right.SetReadOnly(L"empty.txt", true);
    // Rows from the last: older-left "<--" copies; newer-left "-->" fails: Retry after it became
    // writable; Readme "<-X" fails: Ignore; empty "X->" fails: Abort.
    std::vector<MsgBoxCall> calls;
    {
        MsgBoxScript boxes;
        boxes.Then(vbRetry).Then(vbIgnore).Then(vbAbort).WhileOpen([&](const MsgBoxCall&) {
            // Neither a drop nor "&Vergleich" touches the rows while the run is on.
            Drop({left.Root()}, true);
            Press(kBtnVergleich);
            if (boxes.Calls().size() == 1) right.SetReadOnly(L"sub\\deep\\newer-left.txt", false);
        });
        Press(kBtnAbgleich);
        calls = boxes.Calls();
    }
    ASSERT_EQ(calls.size(), 3u);
    const std::wstring readOnly = L"\r\rDie Datei ist schreibgesch\u00FCtzt.";
    EXPECT_EQ(calls[0].prompt, L"Abgleichsfehler:\r\rDie Datei '" + left.Path(L"sub\\deep\\newer-left.txt") +
                                   L"'\rkonnte nicht nach '" + right.Path(L"Sub\\deep\\newer-left.txt") +
                                   L"'\rkopiert werden.\r\rBitte quittieren oder abbrechen" + readOnly);
    EXPECT_EQ(calls[0].style, vbAbortRetryIgnore | vbCritical | vbDefaultButton2);
    EXPECT_EQ(calls[0].title, kTitle);
    EXPECT_EQ(calls[1].prompt, L"Abgleichsfehler:\r\rDie Datei '" + left.Path(L"Readme.TXT") +
                                   L"'\rkonnte nicht gel\u00F6scht werden.\r\rBitte quittieren oder abbrechen" +
                                   readOnly);
    EXPECT_EQ(calls[2].prompt.find(L"Die Datei '" + right.Path(L"empty.txt")), 18u);
    EXPECT_TRUE(calls[2].prompt.ends_with(readOnly));
    EXPECT_EQ(right.Read(L"sub\\deep\\newer-left.txt"), "left is newer");
    EXPECT_EQ(left.Read(L"Readme.TXT"), "same");
    EXPECT_EQ(right.Read(L"empty.txt"), "");
    // Abort at empty.txt: it and the rows above stay; Readme (ignored) stays; the others went.
    EXPECT_EQ(Column(1), (std::vector<std::wstring>{L"", L"big.bin", L"empty.txt", L"Readme.TXT"}));
    EXPECT_EQ(form.Ctl<ProgressBar>(L"Bar").Value(), 0);
}

// Work written into a file after the comparison is neither overwritten nor deleted: its step fails
// with that cause, Wiederholen checks again, Ignorieren skips the step, Abbruch stops.
TEST_F(MainFormTest, FilesChangedAfterTheComparisonAreLeftAlone) {
    DropBoth();
    ChooseDateMode();
    CompareWithoutCopying();
    Popup(ItemOf(L"empty.txt"), kPopDeleteRight);
    right.Write(L"sub\\deep\\newer-left.txt", "right is new!", kSame);  // "-->": the same size, a new time
    right.Write(L"empty.txt", "more work", kSame);                      // "X->": the same time, a new size
    std::vector<MsgBoxCall> calls;
    {
        MsgBoxScript boxes;
        boxes.Then(vbRetry).Then(vbIgnore).Then(vbAbort);
        Press(kBtnAbgleich);
        calls = boxes.Calls();
    }
    const std::wstring target = right.Path(L"Sub\\deep\\newer-left.txt");
    const std::wstring copyBox = L"Abgleichsfehler:\r\rDie Datei '" + left.Path(L"sub\\deep\\newer-left.txt") +
                                 L"'\rkonnte nicht nach '" + target +
                                 L"'\rkopiert werden.\r\rBitte quittieren oder abbrechen\r\rDie Datei '" + target +
                                 L"'\rwurde nach dem Vergleich ge\u00E4ndert.";
    const std::wstring deleted = right.Path(L"empty.txt");
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].prompt, copyBox);
    EXPECT_EQ(calls[1].prompt, copyBox);
    EXPECT_EQ(calls[2].prompt, L"Abgleichsfehler:\r\rDie Datei '" + deleted +
                                   L"'\rkonnte nicht gel\u00F6scht werden.\r\rBitte quittieren oder abbrechen\r\r"
                                   L"Die Datei '" +
                                   deleted + L"'\rwurde nach dem Vergleich ge\u00E4ndert.");
    for (const MsgBoxCall& call : calls) EXPECT_EQ(call.style, vbAbortRetryIgnore | vbCritical | vbDefaultButton2);
    EXPECT_EQ(right.Read(L"sub\\deep\\newer-left.txt"), "right is new!");
    EXPECT_EQ(right.Read(L"empty.txt"), "more work");
    EXPECT_EQ(left.Read(L"sub\\older-left.txt"), "abcdef");  // the unchanged files were copied
    // Abbruch at empty.txt: it and the rows above stay, and the ignored row.
    EXPECT_EQ(Column(1), (std::vector<std::wstring>{L"", L"big.bin", L"empty.txt", L"sub\\deep\\newer-left.txt"}));
}

// A target that another program holds and a source that went after the comparison: each copy's
// box names its cause (a full disk: the core's tests).
TEST_F(MainFormTest, EachFailedCopyNamesItsCause) {
    DropBoth();
    ChooseDateMode();
    CompareWithoutCopying();
    Popup(ItemOf(L"empty.txt"), kPopCopyRight);
    Popup(ItemOf(L"Readme.TXT"), kPopCopyRight);
    DeleteFileW(left.Path(L"Readme.TXT").c_str());
    testkit::HeldFile held(right.Path(L"empty.txt"));
    std::vector<MsgBoxCall> calls;
    {
        MsgBoxScript boxes;
        boxes.Then(vbIgnore).Then(vbIgnore);
        Press(7);
        calls = boxes.Calls();
    }
    held.Release();
    ASSERT_EQ(calls.size(), 2u);
    std::map<std::wstring, std::wstring> causes;  // by the copy's source
    for (const MsgBoxCall& call : calls) {
        const size_t from = call.prompt.find(L"'") + 1;
        causes[call.prompt.substr(from, call.prompt.find(L"'", from) - from)] =
            call.prompt.substr(call.prompt.rfind(L"\r") + 1);
    }
    EXPECT_EQ(causes, (std::map<std::wstring, std::wstring>{
                          {left.Path(L"empty.txt"), L"Die Datei wird von einem anderen Programm benutzt."},
                          {left.Path(L"Readme.TXT"), L"Die Datei existiert nicht."}}));
    EXPECT_EQ(right.Read(L"README.txt"), "same");
}

TEST_F(MainFormTest, EndAndCloseBoxWaitForTheRunningLoop) {
    DropBoth();
    ChooseDateMode();
    Popup(ItemOf(L"big.bin"), kPopDeleteRight);
    right.SetReadOnly(L"big.bin", true);
    bool closedDuringRun = true;
    {
        MsgBoxScript boxes;
        boxes.Then(vbIgnore).WhileOpen([&](const MsgBoxCall&) {
            closedDuringRun = form.Unload(vbFormControlMenu);
            Press(kBtnEnde);
        });
        Press(kBtnAbgleich);
        EXPECT_EQ(boxes.Calls().size(), 1u);  // the failed delete
    }
    EXPECT_FALSE(closedDuringRun);
    EXPECT_EQ(right.Read(L"big.bin"), Big('b'));
    EXPECT_FALSE(form.Loaded());  // ended once the run was over
}

TEST_F(MainFormTest, ListSortsNamesAsTheSystemDoes) {
    TempTree tree;
    for (const wchar_t* name : {L"Zebra.txt", L"\u00C4pfel.txt", L"apfel.txt", L"Birne.txt"}) tree.Write(name, "");
    Drop({tree.Root()}, true);
    EXPECT_EQ(Column(1), (std::vector<std::wstring>{L"apfel.txt", L"\u00C4pfel.txt", L"Birne.txt", L"Zebra.txt"}));
}

// "&Ende" or the close box pressed while a drop fills the list: the program ends once it is full.
class EndDuringADrop : public MainFormTest, public ::testing::WithParamInterface<bool> {};

TEST_P(EndDuringADrop, EndsWhenTheListIsFull) {
    if (GetParam())
        PostMessageW(form.Ctl<Button>(L"Btn", kBtnEnde).hwnd(), BM_CLICK, 0, 0);
    else
        PostMessageW(form.hwnd(), WM_CLOSE, 0, 0);
    Drop({left.Root()}, true);  // the listing of each folder hands the message on
    EXPECT_EQ(form.List().rows.size(), 6u);
    EXPECT_FALSE(form.Loaded());
}

INSTANTIATE_TEST_SUITE_P(EndButtonAndCloseBox, EndDuringADrop, ::testing::Bool());

TEST_F(MainFormTest, HelpWindowStaysOpenBesideTheList) {
    Press(kBtnHilfe);
    ASSERT_NE(form.Help(), nullptr);
    EXPECT_TRUE(form.Help()->Visible());
    MsgBoxScript boxes;
    boxes.Then(vbOK);
    form.Help()->Ctl<Button>(L"Command1", toolbox::kHelpAboutButton).Press();
    ASSERT_EQ(boxes.Calls().size(), 1u);
    EXPECT_EQ(boxes.Calls()[0].title, kTitle);
    EXPECT_EQ(boxes.Calls()[0].style, vbInformation);
    EXPECT_EQ(boxes.Calls()[0].prompt.rfind(
                  L"Sondrak 98-B - ein Utility f\u00FCr Versions- und Bin\u00E4rvergleiche\rganzer", 0),
              0u);
    EXPECT_NE(boxes.Calls()[0].prompt.find(L"\r\r                          support@"), std::wstring::npos);
    Drop({left.Root()}, true);
    EXPECT_EQ(Liste().Count(), 6);
    EXPECT_TRUE(form.Help()->Visible());
    // Closing the main window takes the help window with it.
    EXPECT_TRUE(form.Unload(vbFormControlMenu));
    EXPECT_FALSE(form.Help()->Loaded());
}
