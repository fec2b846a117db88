// The renaming run on real files.
#include "batch-renamer/tests/MainFormDriver.h"
#include "platform/files/FileError.h"
#include "platform/testing/FileFaults.h"
#include "platform/testing/TempFolder.h"
#include "platform/testing/TestSupport.h"

#include <gtest/gtest.h>

using namespace pilko;
using pilko::testing_support::MainFormDriver;
using platform::testkit::TempFolder;
using Names = std::set<std::wstring>;

namespace {

// a.txt, b.txt, c.txt; the search turns b into a path "x\y", and a folder x exists, so a
// rename that followed the path would move the file there.
struct ThreeFilesOneBad {
    TempFolder dir;
    MainFormDriver w;
    ThreeFilesOneBad() {
        dir.AddFolder(L"x");
        w.Drop({dir.Add(L"a.txt"), dir.Add(L"b.txt"), dir.Add(L"c.txt")});
        w.SetText(L"SucheText", L"b");
        w.SetText(L"ErsetzeText", L"x\\y");
        w.SetText(L"Maske", L"[Name]_1[Typ]");
        w.RunDelayedCheck();
    }
};

}  // namespace

TEST(MainFormRenameTest, ErrorBoxOkGoesOnWithTheNextFile) {
    ThreeFilesOneBad f;
    ASSERT_TRUE(f.w.Btn(kBtnRename).Enabled());
    platform::testkit::MsgBoxScript boxes;
    boxes.Then(platform::vbOK);
    f.w.Btn(kBtnRename).Press();
    ASSERT_EQ(boxes.Calls().size(), 1u);
    EXPECT_EQ(boxes.Calls()[0].title, L"Pilko 1.3");
    EXPECT_EQ(boxes.Calls()[0].style, platform::vbOKCancel);
    EXPECT_EQ(boxes.Calls()[0].prompt, L"Folgende Datei ließ sich nicht umbenennen:\r\r" + f.dir.Path() +
                                           L"b.txt\r-->\r" + f.dir.Path() +
                                           L"x\\y_1.txt\r\rKlicken Sie 'OK', um fortzusetzen oder "
                                           L"'Abbrechen' um die Aktion zu beenden.\r\r" +
                                           platform::DescribeFileError(ERROR_INVALID_NAME, f.dir.Path() + L"b.txt"));
    EXPECT_EQ(f.dir.Names(), (Names{L"a_1.txt", L"b.txt", L"c_1.txt", L"x"}));
    EXPECT_TRUE(f.dir.Names(L"x\\").empty());
    EXPECT_EQ(f.w.Column(1), (std::vector<std::wstring>{L"b.txt"}));
    EXPECT_EQ(f.w.Panel(1), L"1 von 1 Dateien markiert");
}

// Between the check and the run another program takes a new name and holds another file: the
// box for the taken name is the one it always was, the one for the held file says so.
TEST(MainFormRenameTest, TheErrorBoxTellsAHeldFileFromATakenName) {
    TempFolder dir;
    MainFormDriver w;
    w.Drop({dir.Add(L"a.txt"), dir.Add(L"b.txt"), dir.Add(L"c.txt")});
    w.SetText(L"Maske", L"[Name]_1[Typ]");
    w.RunDelayedCheck();
    ASSERT_TRUE(w.Btn(kBtnRename).Enabled());
    dir.Add(L"a_1.txt", "fremd");
    platform::testkit::HeldFile held(dir.Path() + L"b.txt");
    platform::testkit::MsgBoxScript boxes;
    boxes.Then(platform::vbOK).Then(platform::vbOK);
    w.Btn(kBtnRename).Press();
    auto box = [&](const wchar_t* name) {
        return L"Folgende Datei ließ sich nicht umbenennen:\r\r" + dir.Path() + name + L".txt\r-->\r" + dir.Path() +
               name + L"_1.txt\r\rKlicken Sie 'OK', um fortzusetzen oder 'Abbrechen' um die Aktion zu beenden.";
    };
    ASSERT_EQ(boxes.Calls().size(), 2u);
    EXPECT_EQ(boxes.Calls()[0].prompt,
              box(L"b") + L"\r\r" + platform::testkit::CauseOf(platform::testkit::WriteFault::HeldOpen));
    EXPECT_EQ(boxes.Calls()[1].prompt, box(L"a"));
    EXPECT_EQ(dir.Names(), (Names{L"a.txt", L"a_1.txt", L"b.txt", L"c_1.txt"}));
    EXPECT_EQ(w.Column(1), (std::vector<std::wstring>{L"a.txt", L"b.txt"}));
}

TEST(MainFormRenameTest, FilesRenamedBeforeTheErrorBoxHaveLeftTheList) {
    ThreeFilesOneBad f;
    std::vector<std::wstring> listedWithTheBox;
    {
        platform::testkit::MsgBoxScript boxes;
        boxes.Then(platform::vbOK).WhileOpen([&](const platform::MsgBoxCall&) { listedWithTheBox = f.w.Column(1); });
        f.w.Btn(kBtnRename).Press();
        EXPECT_EQ(boxes.Calls().size(), 1u);
    }
    EXPECT_EQ(listedWithTheBox, (std::vector<std::wstring>{L"a.txt", L"b.txt"}));  // c.txt is c_1.txt by then
    EXPECT_EQ(f.w.Column(1), (std::vector<std::wstring>{L"b.txt"}));
}

TEST(MainFormRenameTest, ErrorBoxCancelStopsTheRun) {
    ThreeFilesOneBad f;
    platform::testkit::MsgBoxScript boxes;
    boxes.Then(platform::vbCancel);
    f.w.Btn(kBtnRename).Press();
    EXPECT_EQ(boxes.Calls().size(), 1u);
    EXPECT_EQ(f.dir.Names(), (Names{L"a.txt", L"b.txt", L"c_1.txt", L"x"}));
    EXPECT_EQ(f.w.Column(1), (std::vector<std::wstring>{L"a.txt", L"b.txt"}));
    // the names of the entries left follow their new positions
    EXPECT_EQ(f.w.Panel(1), L"2 von 2 Dateien markiert");
}

TEST(MainFormRenameTest, APendingCheckDoesNotChangeTheNamesDuringTheRun) {
    ThreeFilesOneBad f;
    f.w.SetText(L"Maske", L"[Name]_[ZAHL][Typ]");
    f.w.RunDelayedCheck();
    // A new start value waits for the delayed check; the leading-character box checks at once
    // without reading it, so the button acts on the names with start 1.
    f.w.SetText(L"Zahl", L"5");
    f.w.form.Ctl<platform::ComboBox>(L"Vornullenzeichen").SetListIndex(0);
    ASSERT_TRUE(f.w.Btn(kBtnRename).Enabled());
    // The error box's message loop runs the timer if it is still pending.
    {
        platform::testkit::MsgBoxScript boxes;
        boxes.Then(platform::vbOK).WhileOpen([&](const platform::MsgBoxCall&) {
            if (f.w.form.Ctl<platform::Timer>(L"Timer1").Enabled()) f.w.form.Fire(L"Timer1", platform::Event::Timer);
        });
        f.w.Btn(kBtnRename).Press();
        EXPECT_EQ(boxes.Calls().size(), 1u);
    }
    EXPECT_EQ(f.dir.Names(), (Names{L"a_1.txt", L"b.txt", L"c_3.txt", L"x"}));
    EXPECT_EQ(f.w.form.Ctl<platform::TextBox>(L"Zahl").Text(), L"5");
    EXPECT_EQ(f.w.Column(2), (std::vector<std::wstring>{L"x\\y_5.txt"}));
}

TEST(MainFormRenameTest, CaseOnlyRenameChangesTheNameOnDisk) {
    TempFolder dir;
    MainFormDriver w;
    w.Drop({dir.Add(L"a.txt", "payload"), dir.Add(L"Keep.doc")});
    w.Liste().SetSelected(2, false);  // Keep.doc is the second entry
    w.form.Ctl<platform::ComboBox>(L"Schreibweise").SetListIndex(1);
    ASSERT_TRUE(w.Btn(kBtnRename).Enabled());
    w.Btn(kBtnRename).Press();
    EXPECT_EQ(dir.Names(), (Names{L"A.TXT", L"Keep.doc"}));
    EXPECT_EQ(w.Column(1), (std::vector<std::wstring>{L"Keep.doc"}));
    EXPECT_EQ(w.Column(2), (std::vector<std::wstring>{L"KEEP.DOC"}));
}
