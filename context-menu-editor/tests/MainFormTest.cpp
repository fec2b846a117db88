// The editor window in-process under Wine: file types registered in the prefix's
// HKEY_CLASSES_ROOT, real files written through the save dialog's answers.
#include "context-menu-editor/core/InfScript.h"
#include "context-menu-editor/core/TypeList.h"
#include "context-menu-editor/shell/MainForm.h"
#include "context-menu-editor/shell/MainFormLayout.h"
#include "context-menu-editor/tests/ClassesRoot.h"
#include "context-menu-editor/tests/TimeTagOf.h"
#include "platform/testing/FileFaults.h"
#include "platform/testing/TempFolder.h"
#include "platform/testing/TestSupport.h"

#include <gtest/gtest.h>

using namespace platform;
using namespace ruvon;
using ruvon::testing::ClassesRoot;
using ruvon::testing::TimeTagOf;
using testkit::MsgBoxScript;
using testkit::SaveDialogScript;
using testkit::TempFolder;

namespace {

class MainFormTest : public ::testing::Test {
protected:
    MainFormTest() {
        types.Register(L".ruvontxt", L"ruvon.textfile");
        types.Register(L"ruvon.textfile", L"Ruvon-Textdatei");
        types.Register(L"ruvon.nodefault");
        form.Show();
    }
    ~MainFormTest() override {
        if (form.Loaded()) form.Unload();
    }
    TextBox Entry() { return form.Ctl<TextBox>(L"KmEintrag"); }
    TextBox Command() { return form.Ctl<TextBox>(L"KmBefehl"); }
    ComboBox Types() { return form.Ctl<ComboBox>(L"TypeList"); }
    Button Btn(int index) { return form.Ctl<Button>(L"Btn", index); }
    OptionButton Option(int index) { return form.Ctl<OptionButton>(L"Option1", index); }
    std::wstring HelpText() { return form.Ctl<RichTextBox>(L"RichTextBox1").Text(); }
    int IndexOf(const std::wstring& item) {
        for (int i = 0; i < Types().ListCount(); ++i)
            if (Types().List(i) == item) return i;
        return -1;
    }
    void Compose(const std::wstring& entry, const std::wstring& command) {
        Entry().SetText(entry);
        Command().SetText(command);
    }
    void ChooseType(const std::wstring& item) {
        Option(kOptFiles).SetValue(true);
        Types().SetListIndex(IndexOf(item));
    }
    // An entry for the test's text files, its command to be tidied.
    void ComposeForTextFiles() {
        ChooseType(TypeListItem(L".ruvontxt", L"ruvon.textfile"));
        Compose(L"Mit &Ruvon \u00F6ffnen", L" \"C:\\Program Files\\x.exe\" %1 ");
    }
    ClassesRoot types;
    MainForm form;
    TempFolder folder;
};

}  // namespace

TEST_F(MainFormTest, StartsWithDrivesChosenAndNothingToSave) {
    EXPECT_EQ(form.Caption(), L"Ruvon V1.1");
    EXPECT_TRUE(Option(kOptDrives).Value());
    EXPECT_FALSE(Types().Enabled());
    EXPECT_FALSE(Btn(kBtnRefresh).Enabled());
    EXPECT_FALSE(Btn(kBtnSave).Enabled());
    EXPECT_EQ(form.ShownHelpTopic(), kTopicEntry);
    EXPECT_NE(HelpText().find(L"Name im Kontextmen\u00FC:"), std::wstring::npos);
    EXPECT_EQ(Types().ListIndex(), 0);
}

TEST_F(MainFormTest, SaveNeedsEntryAndCommand) {
    struct Case {
        const wchar_t* entry;
        const wchar_t* command;
        bool enabled;
    };
    const Case cases[] = {
        {L"&A", L"a.exe", true}, {L"   ", L"   ", false}, {L"&A", L"  ", false},
        {L"", L"a.exe", false},  {L" x ", L" y ", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(std::wstring(c.entry) + L"|" + c.command));
        Compose(c.entry, c.command);
        EXPECT_EQ(Btn(kBtnSave).Enabled(), c.enabled);
    }
}

TEST_F(MainFormTest, OnlyFilesEnableTheTypeList) {
    for (int option : {kOptFolders, kOptFiles, kOptDrives, kOptFiles}) {
        Option(option).SetValue(true);
        EXPECT_EQ(Types().Enabled(), option == kOptFiles);
        EXPECT_EQ(Btn(kBtnRefresh).Enabled(), option == kOptFiles);
    }
}

TEST_F(MainFormTest, TypeListShowsKeysWithTheirDefaultValues) {
    EXPECT_GE(IndexOf(L"*"), 0);
    EXPECT_GE(IndexOf(TypeListItem(L".ruvontxt", L"ruvon.textfile")), 0);
    EXPECT_GE(IndexOf(TypeListItem(L"ruvon.textfile", L"Ruvon-Textdatei")), 0);
    EXPECT_GE(IndexOf(L"ruvon.nodefault"), 0);
    EXPECT_EQ(Types()
                  .List(IndexOf(TypeListItem(L".ruvontxt", L"ruvon.textfile")))
                  .rfind(L".ruvontxt  ( = ruvon.textfile)  ", 0),
              0u);
    // Sorted as the list sorts: each item after the one before.
    for (int i = 1; i < Types().ListCount(); ++i)
        ASSERT_LE(CompareStringW(LOCALE_USER_DEFAULT, NORM_IGNORECASE, Types().List(i - 1).c_str(), -1,
                                 Types().List(i).c_str(), -1),
                  CSTR_EQUAL)
            << i;

    types.Register(L".ruvonneu", L"ruvon.neu");
    EXPECT_LT(IndexOf(TypeListItem(L".ruvonneu", L"ruvon.neu")), 0);
    Option(kOptFiles).SetValue(true);
    Btn(kBtnRefresh).Press();
    EXPECT_GE(IndexOf(TypeListItem(L".ruvonneu", L"ruvon.neu")), 0);
    EXPECT_TRUE(Btn(kBtnRefresh).Enabled());
    EXPECT_EQ(form.ShownHelpTopic(), kTopicObject);
}

TEST_F(MainFormTest, FocusedControlShowsItsHelpTopic) {
    struct Case {
        const wchar_t* control;
        int index;
        int topic;
        const wchar_t* heading;
    };
    Option(kOptFiles).SetValue(true);
    Compose(L"&A", L"a.exe");
    const Case cases[] = {
        {L"KmBefehl", -1, kTopicCommand, L"Befehlszeile:"},
        {L"Option1", kOptFolders, kTopicObject, L"Objektwahl:"},
        {L"TypeList", -1, kTopicObject, L"Objektwahl:"},
        {L"Btn", kBtnSave, kTopicSave, L"OK,sichern:"},
        {L"Btn", kBtnInfo, kTopicInfo, L"\u00DCber diese Taste erhalten Sie zus\u00E4tzliche Programminformationen."},
        {L"Btn", kBtnEnde, kTopicEnd, L"\u00DCber diese Schaltfl\u00E4che beenden Sie das Programm."},
        {L"Btn", kBtnRefresh, kTopicObject, L"Objektwahl:"},
        {L"KmEintrag", -1, kTopicEntry, L"Name im Kontextmen\u00FC:"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(std::wstring(c.control)) + std::to_string(c.index));
        form.Ctl<Control>(c.control, c.index).SetFocus();
        EXPECT_EQ(form.ShownHelpTopic(), c.topic);
        EXPECT_NE(HelpText().find(c.heading), std::wstring::npos);
    }
}

TEST_F(MainFormTest, InfoShowsTheAboutBox) {
    MsgBoxScript boxes;
    boxes.Then(vbOK);
    Btn(kBtnInfo).Press();
    ASSERT_EQ(boxes.Calls().size(), 1u);
    EXPECT_EQ(boxes.Calls()[0].title, L"Ruvon V1.1");
    EXPECT_EQ(boxes.Calls()[0].style, vbInformation);
    EXPECT_EQ(boxes.Calls()[0].prompt.rfind(
                  L"Ein Programm zum Erstellen von Kontext-\rMen\u00FCerweiterungen f\u00FCr Windows 95\r\r", 0),
              0u);
}

// A read-only file of the user's beside it, named as the script's temporary file once was, stays
// as it is.
TEST_F(MainFormTest, ExportWritesTheScriptForTheChosenType) {
    folder.Add(L"~kurz.inf.neu", "vom Benutzer");
    folder.SetReadOnly(L"~kurz.inf.neu", true);
    ComposeForTextFiles();
    MsgBoxScript boxes;
    SaveDialogScript dialogs;
    dialogs.Then(folder.Path() + L"kurz.inf");
    Btn(kBtnSave).Press();
    EXPECT_TRUE(boxes.Calls().empty());
    ASSERT_EQ(dialogs.Requests().size(), 1u);
    EXPECT_EQ(dialogs.Requests()[0].title, L"INF-Datei speichern");
    EXPECT_EQ(dialogs.Requests()[0].initDir, L"c:\\");
    EXPECT_EQ(dialogs.Requests()[0].fileName, L"KurzName");
    EXPECT_EQ(dialogs.Requests()[0].flags, 6u);
    EXPECT_EQ(Command().Text(), L"\"C:\\Program Files\\x.exe\" \"%1\"");

    const std::string inf = folder.Read(L"kurz.inf");
    const InfScript expected{L"Mit &Ruvon \u00F6ffnen",
                             L"\"C:\\Program Files\\x.exe\" \"%1\"",
                             L"ruvon.textfile",
                             L"KURZ.INF",
                             TimeTagOf(inf),
                             false};
    EXPECT_EQ(inf, InfFileBytes(expected));
    EXPECT_EQ(folder.Names(), (std::set<std::wstring>{L"kurz.inf", L"~kurz.inf.neu"}));
    EXPECT_EQ(folder.Read(L"~kurz.inf.neu"), "vom Benutzer");
    folder.SetReadOnly(L"~kurz.inf.neu", false);
}

TEST_F(MainFormTest, NamesWineShortensAreRefusedUntilAShortOneIsChosen) {
    folder.Add(L"vorhandene datei.inf", "bleibt");
    Compose(L"&A", L"a.exe %1");
    MsgBoxScript boxes;
    SaveDialogScript dialogs;
    const wchar_t* refused[] = {L"neunzeich.inf", L"mit blank.inf", L"gr\u00FC\u00DFe.inf", L"vorhandene datei.inf",
                                L"a.b.inf"};
    for (const wchar_t* name : refused) {
        dialogs.Then(folder.Path() + name);
        boxes.Then(vbOK);
    }
    dialogs.Then(folder.Path() + L"KuRz1.InF");
    Btn(kBtnSave).Press();
    EXPECT_EQ(dialogs.Requests().size(), std::size(refused) + 1);
    ASSERT_EQ(boxes.Calls().size(), std::size(refused));
    for (const MsgBoxCall& call : boxes.Calls()) {
        EXPECT_EQ(call.prompt, L"INF-Dateien d\u00FCrfen nur kurze Dateinamen tragen - bitte \u00E4ndern.");
        EXPECT_EQ(call.style, vbCritical);
        EXPECT_EQ(call.title, L"Ruvon V1.1");
    }
    EXPECT_EQ(folder.Names(), (std::set<std::wstring>{L"vorhandene datei.inf", L"KuRz1.InF"}));
    EXPECT_EQ(folder.Read(L"vorhandene datei.inf"), "bleibt");
    EXPECT_NE(folder.Read(L"KuRz1.InF").find("UninstFile = KURZ1.INF\r\n"), std::string::npos);
}

TEST_F(MainFormTest, AFolderWhereNoFileCanBeCreatedIsNamedNotTheFileName) {
    Compose(L"&A", L"a.exe %1");
    MsgBoxScript boxes;
    boxes.Then(vbOK);
    SaveDialogScript dialogs;
    const std::wstring blocked = folder.Path() + L"fehlt\\T2.INF";  // the folder is not there
    dialogs.Then(blocked).Then(folder.Path() + L"T2.INF");
    Btn(kBtnSave).Press();
    EXPECT_EQ(dialogs.Requests().size(), 2u);
    ASSERT_EQ(boxes.Calls().size(), 1u);
    EXPECT_EQ(boxes.Calls()[0].prompt,
              L"In diesem Verzeichnis kann die INF-Datei nicht geschrieben werden - bitte ein anderes w\u00E4hlen.\r" +
                  blocked + L"\rDer Ordner existiert nicht.");
    EXPECT_EQ(boxes.Calls()[0].style, vbCritical);
    EXPECT_EQ(boxes.Calls()[0].title, L"Ruvon V1.1");
    EXPECT_EQ(folder.Names(), (std::set<std::wstring>{L"T2.INF"}));
}

// A script that cannot replace the file chosen (held open, read-only, a full disk) is reported
// with the cause, and the file stays as it was.
TEST_F(MainFormTest, AScriptThatCannotBeWrittenNamesTheCause) {
    const std::wstring path = folder.Add(L"alt.inf", "bleibt");
    Compose(L"&A", L"a.exe %1");
    for (const auto fault : testkit::kWriteFaults) {
        SCOPED_TRACE(testkit::Name(fault));
        MsgBoxScript boxes;
        boxes.Then(vbOK);
        SaveDialogScript dialogs;
        dialogs.Then(path);
        {
            const auto failing = testkit::Cause(fault, path);
            Btn(kBtnSave).Press();
        }
        ASSERT_EQ(boxes.Calls().size(), 1u);
        EXPECT_EQ(boxes.Calls()[0].prompt,
                  L"Das INF-Skript konnte nicht geschrieben werden.\r" + path + L"\r" + testkit::CauseOf(fault));
        EXPECT_EQ(boxes.Calls()[0].style, vbCritical);
        EXPECT_EQ(folder.Read(L"alt.inf"), "bleibt");
    }
}

TEST_F(MainFormTest, AnyFileWithTheWrapperPutsTheCompanionBesideTheScript) {
    ChooseType(L"*");
    Compose(L"&Zeigen", L"a.exe %1");
    MsgBoxScript boxes;
    boxes.Then(vbYes);
    SaveDialogScript dialogs;
    dialogs.Then(folder.Path() + L"alle.inf");
    Btn(kBtnSave).Press();
    ASSERT_EQ(boxes.Calls().size(), 1u);
    EXPECT_EQ(boxes.Calls()[0].style, vbYesNo);
    EXPECT_EQ(folder.Names(), (std::set<std::wstring>{L"alle.inf", L"Quenzil.exe"}));
    EXPECT_NE(folder.Read(L"alle.inf").find("%17%\\Quenzil.exe \"\"%1\"\" /* \xA7 a.exe \"\"%1\"\"\"\r\n"),
              std::string::npos);
}

TEST_F(MainFormTest, CancelledDialogWritesNothingButKeepsTheTidiedCommand) {
    Compose(L"&A", L"a.exe %1");
    SaveDialogScript dialogs;
    Btn(kBtnSave).Press();
    EXPECT_EQ(dialogs.Requests().size(), 1u);
    EXPECT_EQ(Command().Text(), L"a.exe \"%1\"");
    EXPECT_TRUE(folder.Names().empty());
}
