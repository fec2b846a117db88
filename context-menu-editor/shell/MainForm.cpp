#include "context-menu-editor/shell/MainForm.h"

#include "context-menu-editor/core/Texts.h"
#include "context-menu-editor/shell/ExportAdapters.h"
#include "context-menu-editor/shell/MainFormLayout.h"
#include "context-menu-editor/shell/RegistryTypeKeys.h"
#include "toolbox/core/Blanks.h"
#include "toolbox/shell/About.h"
#include "toolbox/shell/FormGeometry.h"
#include "toolbox/shell/Win32FileSystem.h"

namespace ruvon {

using namespace platform;

namespace {

// The help box wraps its lines this far inside its right edge: 1.28 scroll-bar widths.
constexpr float kScrollBarsBesideText = 1.28f;
// A type-list item: key name, default value twice and the separator's 201 characters.
constexpr int kTypeItemChars = 256;

}  // namespace

MainForm::MainForm() : Form(MainFormLayout()) {
    On(L"Btn", Event::Click, &MainForm::Btn_Click);
    On(L"Option1", Event::Click, &MainForm::Option1_Click);
    On(L"KmEintrag", Event::Change, &MainForm::KmEintrag_Change);
    On(L"KmBefehl", Event::Change, &MainForm::KmBefehl_Change);
    On(L"KmEintrag", Event::GotFocus, &MainForm::KmEintrag_GotFocus);
    On(L"KmBefehl", Event::GotFocus, &MainForm::KmBefehl_GotFocus);
    On(L"Option1", Event::GotFocus, &MainForm::Option1_GotFocus);
    On(L"TypeList", Event::GotFocus, &MainForm::TypeList_GotFocus);
    On(L"Btn", Event::GotFocus, &MainForm::Btn_GotFocus);
}

void MainForm::Form_Load() { InitVars(); }

void MainForm::InitVars() {
    Option1(kOptDrives).SetValue(true);
    Option1_Click(kOptDrives);
    SetCaption(kTitle);
    FillTypeList();
    const RichTextBox help = Ctl<RichTextBox>(L"RichTextBox1");
    const float margin =
        help.Width() - kScrollBarsBesideText * toolbox::PixelsToTwipsX(*this, GetSystemMetrics(SM_CXVSCROLL));
    help.SetRightMargin(margin);
    // The entry field has the focus when the window shows.
    LoadHelpText(kTopicEntry);
    KmEintrag().SetFocus();
}

void MainForm::FillTypeList() {
    const ComboBox list = TypeList();
    list.Clear();
    RegistryTypeKeys keys;
    const std::vector<std::wstring> items = CollectTypeItems(keys);
    list.SetRedraw(false);
    list.ReserveItems(static_cast<int>(items.size()), kTypeItemChars);
    for (const std::wstring& item : items) list.AddItem(item);
    list.SetRedraw(true);
    if (list.ListCount() > 0) list.SetListIndex(0);
}

void MainForm::ChkConditions() {
    Btn(kBtnSave).SetEnabled(!toolbox::TrimBlanks(KmEintrag().Text()).empty() &&
                             !toolbox::TrimBlanks(KmBefehl().Text()).empty());
}

void MainForm::LoadHelpText(int topic) {
    helpTopic_ = topic;
    Ctl<RichTextBox>(L"RichTextBox1").SetTextRTF(HelpTopicRtf(topic));
}

void MainForm::Option1_Click(int /*index*/) {
    const bool files = Option1(kOptFiles).Value();
    TypeList().SetEnabled(files);
    Btn(kBtnRefresh).SetEnabled(files);
}

void MainForm::Btn_Click(int index) {
    switch (index) {
    case kBtnEnde: Unload(); break;
    case kBtnSave: ExportScript(); break;
    case kBtnInfo: toolbox::ShowAboutBox({kTitle, kAboutText, kAboutYears}); break;
    case kBtnRefresh:
        Btn(kBtnRefresh).SetEnabled(false);
        FillTypeList();
        Btn(kBtnRefresh).SetEnabled(true);
        Btn(kBtnRefresh).SetFocus();
        break;
    default: break;
    }
}

void MainForm::Btn_GotFocus(int index) {
    switch (index) {
    case kBtnEnde: LoadHelpText(kTopicEnd); break;
    case kBtnSave: LoadHelpText(kTopicSave); break;
    case kBtnInfo: LoadHelpText(kTopicInfo); break;
    case kBtnRefresh: LoadHelpText(kTopicObject); break;
    default: break;
    }
}

ExportOutcome MainForm::ExportScript() {
    ExportInput input;
    input.entryText = KmEintrag().Text();
    input.command = KmBefehl().Text();
    input.choice = Option1(kOptDrives).Value()  ? ObjectChoice::Drives
                   : Option1(kOptFiles).Value() ? ObjectChoice::FileType
                                                : ObjectChoice::Folders;
    const int chosen = TypeList().ListIndex();
    if (chosen >= 0) input.typeItem = TypeList().List(chosen);
    TitledBoxes boxes;
    SaveInfDialog dialog(hwnd());
    CommandTextBox commandField(KmBefehl());
    toolbox::Win32FileSystem files;
    SystemShortNames shortNames;
    LocalClock clock;
    return ruvon::ExportScript(input, {boxes, dialog, commandField, files, shortNames, clock, toolbox::GetAppPath()});
}

}  // namespace ruvon
