#include "batch-renamer/shell/MainForm.h"

#include "batch-renamer/core/NameCheck.h"
#include "batch-renamer/core/RenameRun.h"
#include "batch-renamer/core/Texts.h"
#include "batch-renamer/shell/ButtonPictures.h"
#include "batch-renamer/shell/MainFormLayout.h"
#include "platform/files/FileError.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/Runtime.h"
#include "toolbox/shell/About.h"
#include "toolbox/shell/BarProgress.h"
#include "toolbox/shell/HelpForm.h"

#include <functional>

namespace pilko {
namespace {

using platform::ComboBox;
using platform::Event;
using platform::ListView;
using platform::TextBox;

// Columns of the list: header and width in twips; the last five are hidden sort and data columns.
struct ColumnLayout {
    const wchar_t* header;
    float width;
};
constexpr ColumnLayout kColumns[kColumnCount] = {
    // The visible columns fit the list beside its scroll bar; the date column holds a date and time.
    {kColumnOldName, 1650},
    {kColumnNewName, 1650},
    {kColumnFolder, 1500},
    {kColumnSize, 900},
    {kColumnType, 600},
    {kColumnModified, 1725},
    {L"", 0},
    {L"(versteckte Sortierspalte für Datum)", 0},
    {L"(versteckte Sortierspalte für Größe)", 0},
    {L"(versteckte Spalte für PfadNamen)", 0},
    {L"(versteckte Spalte für NurNamen)", 0},
};

constexpr float kCountPanelWidth = 2700;  // "5000 von 5000 Dateien markiert"

// The run's error box: OK goes on with the next file, Cancel stops. The list behind it is
// shown without the files renamed so far.
class AskUser : public RenameFailureHandler {
public:
    explicit AskUser(std::function<void()> showList) : showList_(std::move(showList)) {}
    bool ContinueAfterFailure(const std::wstring& message) override {
        showList_();
        return platform::MsgBox(message, platform::vbOKCancel, kTitle) == platform::vbOK;
    }
    std::wstring Cause(unsigned long error, const std::wstring& path) override {
        return platform::DescribeFileError(error, path);
    }

private:
    std::function<void()> showList_;
};

}  // namespace

MainForm::MainForm(FileSystem& fs) : Form(MainFormLayout()), fs_(fs) {
    // The list sorts its texts as the list control does: umlauts beside their letters.
    list_.SetTextOrder([](const std::wstring& a, const std::wstring& b) { return lstrcmpiW(a.c_str(), b.c_str()); });
    On(L"Btn", Event::Click, &MainForm::Btn_Click);
    On(L"Liste", Event::Click, &MainForm::Liste_Click);
    On(L"Liste", Event::ColumnClick, &MainForm::Liste_ColumnClick);
    On(L"Liste", Event::OLEDragDrop, &MainForm::Liste_OLEDragDrop);
    On(L"Liste", Event::SelectionChange, &MainForm::Liste_SelectionChange);
    On(L"Maske", Event::Change, &MainForm::Maske_Change);
    On(L"SucheText", Event::Change, &MainForm::SucheText_Change);
    On(L"ErsetzeText", Event::Change, &MainForm::ErsetzeText_Change);
    On(L"Zahl", Event::Change, &MainForm::Zahl_Change);
    On(L"Schrittweite", Event::Change, &MainForm::Schrittweite_Change);
    On(L"Zahl", Event::KeyPress, &MainForm::Zahl_KeyPress);
    On(L"Schrittweite", Event::KeyPress, &MainForm::Schrittweite_KeyPress);
    On(L"SucheText", Event::GotFocus, &MainForm::SucheText_GotFocus);
    On(L"ErsetzeText", Event::GotFocus, &MainForm::ErsetzeText_GotFocus);
    On(L"Zahl", Event::GotFocus, &MainForm::Zahl_GotFocus);
    On(L"Schrittweite", Event::GotFocus, &MainForm::Schrittweite_GotFocus);
    On(L"Schreibweise", Event::Click, &MainForm::Schreibweise_Click);
    On(L"StellenAnzahl", Event::Click, &MainForm::StellenAnzahl_Click);
    On(L"Vornullenzeichen", Event::Click, &MainForm::Vornullenzeichen_Click);
    On(L"Timer1", Event::Timer, &MainForm::Timer1_Timer);
    On(L"ToolTipCheck", Event::Click, &MainForm::ToolTipCheck_Click);
}

MainForm::~MainForm() = default;

void MainForm::Form_Load() {
    // Columns and panels first: the boxes filled below already run checks.
    const auto liste = Ctl<ListView>(L"Liste");
    // The list control shows the list model's texts.
    liste.SetItemSource([this](int item, int column) {
        const auto& entries = list_.Entries();
        const bool inRange = item >= 1 && static_cast<size_t>(item) <= entries.size();
        return inRange ? entries[static_cast<size_t>(item - 1)].Text(column - 1) : std::wstring();
    });
    for (const ColumnLayout& c : kColumns)
        liste.AddColumn(c.header, c.width, &c == &kColumns[kColSize] ? ListView::AlignRight : ListView::AlignLeft);
    Ctl<platform::StatusBar>(L"Status").SetPanels({kCountPanelWidth, -1});
    SetArrowPicture(Ctl<platform::Button>(L"Btn", kBtnMoveDown), false);
    SetArrowPicture(Ctl<platform::Button>(L"Btn", kBtnMoveUp), true);
    SetClearPicture(Ctl<platform::Button>(L"Btn", kBtnClearMask));
    Ctl<platform::CheckBox>(L"ToolTipCheck").SetValue(0);
    rules_.counterStart = 1;
    Ctl<TextBox>(L"Zahl").SetText(L"1");
    rules_.counterStep = 1;
    Ctl<TextBox>(L"Schrittweite").SetText(L"1");
    const auto caseBox = Ctl<ComboBox>(L"Schreibweise");
    for (const wchar_t* c : kCaseChoices) caseBox.AddItem(c);
    caseBox.SetListIndex(0);
    rules_.caseMode = kKeepCase;
    InitStellenAnzahl();
    const auto padBox = Ctl<ComboBox>(L"Vornullenzeichen");
    for (const wchar_t* c : kPadChoices) padBox.AddItem(c);
    padBox.SetListIndex(0);
    rules_.padChar.clear();
    const auto timer = Ctl<platform::Timer>(L"Timer1");
    timer.SetEnabled(false);
    timer.SetInterval(1500);

    InitListe();
    Ctl<platform::CheckBox>(L"ToolTipCheck").SetValue(1);  // its click switches the tool tips on
    ChkSituation();
}

void MainForm::Liste_SelectionChange() {
    // A change of the marks by mouse or keyboard restarts the delayed check, so the rename
    // button never acts on marks that were not checked.
    if (!filling_) ChkSituationButDelayed();
}

void MainForm::Btn_Click(int index) {
    switch (index) {
    case kBtnClearList:
        InitListe();
        Ctl<ListView>(L"Liste").SetFocus();
        ChkSituation();
        break;
    case kBtnMarkAll: ListeSelect(kMarkAll); break;
    case kBtnMarkNone: ListeSelect(kMarkNone); break;
    case kBtnInvertMarks: ListeSelect(kMarkInvert); break;
    case kBtnInsertName: InsertText(KeywordInsertion(kName)); break;
    case kBtnInsertType: InsertText(KeywordInsertion(kType)); break;
    case kBtnInsertCounter: InsertText(KeywordInsertion(kCounter)); break;
    case kBtnInsertBrackets: InsertText(EmptyElementInsertion()); break;
    case kBtnRename: UmTaufen(); break;
    case kBtnEnd:
        if (help_) help_->Unload();
        Unload();
        break;
    case kBtnHelp:
        if (!help_) help_ = std::make_unique<toolbox::HelpForm>([this] { ShowInfo(); });
        help_->Show();
        break;
    case kBtnClearMask: {
        const auto mask = Ctl<TextBox>(L"Maske");
        mask.SetText(L"");
        mask.SetFocus();
        break;
    }
    case kBtnMoveDown: EintragVerschieben(false); break;
    case kBtnMoveUp: EintragVerschieben(true); break;
    default: break;
    }
}

void MainForm::Liste_Click() { ChkSituationButDelayed(); }

void MainForm::Liste_ColumnClick(int header) {
    ReadMarks();
    list_.ColumnClick(header);
    ShowList();
    ChkSituation();
}

void MainForm::Liste_OLEDragDrop(const std::vector<std::wstring>& files) {
    UserInfo(kFillingList);
    ReadMarks();
    toolbox::BarProgress bar(Ctl<platform::ProgressBar>(L"Bar"));
    list_.Drop(files, fs_, &bar);
    ShowList();
    InitStellenAnzahl();
    ChkSituation();
}

void MainForm::Maske_Change() { ChkSituationButDelayed(); }
void MainForm::SucheText_Change() { ChkSituationButDelayed(); }
void MainForm::ErsetzeText_Change() { ChkSituationButDelayed(); }
void MainForm::Zahl_Change() { ChkSituationButDelayed(); }
void MainForm::Schrittweite_Change() { ChkSituationButDelayed(); }
void MainForm::Zahl_KeyPress(int& keyAscii) { ChkForValidNumKeys(keyAscii); }
void MainForm::Schrittweite_KeyPress(int& keyAscii) { ChkForValidNumKeys(keyAscii); }
void MainForm::SucheText_GotFocus() { SelectAllText(L"SucheText"); }
void MainForm::ErsetzeText_GotFocus() { SelectAllText(L"ErsetzeText"); }
void MainForm::Zahl_GotFocus() { SelectAllText(L"Zahl"); }
void MainForm::Schrittweite_GotFocus() { SelectAllText(L"Schrittweite"); }

void MainForm::Schreibweise_Click() {
    rules_.caseMode = Ctl<ComboBox>(L"Schreibweise").ListIndex();
    ChkSituation();
}

void MainForm::StellenAnzahl_Click() {
    skipNumericRefresh_ = true;
    const auto box = Ctl<ComboBox>(L"StellenAnzahl");
    if (box.ListIndex() >= 0) digitsText_ = box.List(box.ListIndex());
    ChkSituation();
    skipNumericRefresh_ = false;
}

void MainForm::Vornullenzeichen_Click() {
    rules_.padChar = PadCharOf(Ctl<ComboBox>(L"Vornullenzeichen").ListIndex());
    skipNumericRefresh_ = true;
    ChkSituation();
    skipNumericRefresh_ = false;
}

void MainForm::Timer1_Timer() {
    Ctl<platform::Timer>(L"Timer1").SetEnabled(false);
    ChkSituation();
}

void MainForm::ToolTipCheck_Click() { LoadToolTips(Ctl<platform::CheckBox>(L"ToolTipCheck").Value()); }

void MainForm::ChkSituation() {
    if (checkBusy_) return;
    checkBusy_ = true;
    const auto status = Ctl<platform::StatusBar>(L"Status");
    status.SetPanelText(1, L"...");
    ReadMarks();
    if (!skipNumericRefresh_) {
        ValidateNumericText(L"Zahl", rules_.counterStart);
        ValidateNumericText(L"Schrittweite", rules_.counterStep);
        InitStellenAnzahl();
    }
    const MaskParse mask = TranslateMaske(Ctl<TextBox>(L"Maske").Text());
    rules_.digits = static_cast<int>(LeadingNumber(digitsText_));
    rules_.search = Ctl<TextBox>(L"SucheText").Text();
    rules_.replace = Ctl<TextBox>(L"ErsetzeText").Text();
    toolbox::BarProgress bar(Ctl<platform::ProgressBar>(L"Bar"));
    const NameChecks checks = FillNewNameColumn(list_, mask, rules_, fs_, &bar);
    ShowNewNames();
    const Situation s = EvaluateSituation(list_, mask, checks);
    UserInfo(s.statusText);
    Ctl<platform::Button>(L"Btn", kBtnRename).SetEnabled(s.renameAllowed);
    status.SetPanelText(1, s.countText);
    Ctl<platform::Button>(L"Btn", kBtnMoveDown).SetEnabled(s.moveDownEnabled);
    Ctl<platform::Button>(L"Btn", kBtnMoveUp).SetEnabled(s.moveUpEnabled);
    checkBusy_ = false;
}

void MainForm::ChkSituationButDelayed() {
    Ctl<platform::Button>(L"Btn", kBtnRename).SetEnabled(false);
    Ctl<platform::Timer>(L"Timer1").Restart();
}

void MainForm::InitStellenAnzahl() {
    const int minDigits = MinDigits(static_cast<int64_t>(list_.Count()), rules_.counterStart, rules_.counterStep);
    const auto box = Ctl<ComboBox>(L"StellenAnzahl");
    box.Clear();
    for (const std::wstring& choice : DigitChoices(minDigits)) box.AddItem(choice);
    box.SetListIndex(0);
    digitsText_ = box.List(0);
}

void MainForm::ValidateNumericText(const wchar_t* textFeld, int64_t& currVal) {
    const auto box = Ctl<TextBox>(textFeld);
    currVal = LeadingNumber(box.Text());
    // Rewriting an unchanged text would count as an edit and start the next check.
    const std::wstring text = std::to_wstring(currVal);
    if (box.Text() != text) box.SetText(text);
}

void MainForm::InitListe() {
    list_.Clear();
    ShowList();
}

void MainForm::ListeSelect(int mode) {
    ReadMarks();
    list_.Select(mode);
    ShowList();
    Ctl<ListView>(L"Liste").SetFocus();
    ChkSituation();
}

void MainForm::EintragVerschieben(bool nachOben) {
    ReadMarks();
    if (!list_.Move(nachOben)) {
        platform::Beep();
        return;
    }
    ShowList();
    ChkSituationButDelayed();
}

void MainForm::UmTaufen() {
    // The error box's message loop would run a pending delayed check in the middle of the run
    // and hand it names that no check has passed; the run ends with a full check anyway.
    Ctl<platform::Timer>(L"Timer1").SetEnabled(false);
    ReadMarks();
    UserInfo(kRunningText);
    toolbox::BarProgress bar(Ctl<platform::ProgressBar>(L"Bar"));
    AskUser askUser([this] { ShowList(); });
    pilko::UmTaufen(list_, fs_, askUser, &bar);
    ShowList();
    ChkSituation();
}

void MainForm::InsertText(const MaskInsertion& insertion) {
    const auto mask = Ctl<TextBox>(L"Maske");
    mask.ReplaceSel(insertion.text);
    mask.SetSel(mask.SelStart() + insertion.caretMove, 0);
    mask.SetFocus();
}

void MainForm::UserInfo(const std::wstring& s) { Ctl<platform::StatusBar>(L"Status").SetPanelText(2, s); }

void MainForm::LoadToolTips(int mode) {
    SetToolTipsEnabled(mode != 0);
    const auto status = Ctl<platform::StatusBar>(L"Status");
    status.SetPanelToolTip(1, mode ? kCountTip : L"");
    status.SetPanelToolTip(2, mode ? kStatusTip : L"");
}

void MainForm::ChkForValidNumKeys(int& keyAscii) {
    if (!CounterBoxTakes(keyAscii)) keyAscii = 0;
}

void MainForm::SelectAllText(const wchar_t* textFeld) {
    const auto box = Ctl<TextBox>(textFeld);
    box.SetSel(0, static_cast<int>(box.Text().size()));
}

void MainForm::ShowInfo() {
    const std::wstring text = AboutText();
    toolbox::ShowAboutBox({kTitle, text.c_str(), kAboutYears, toolbox::AboutForm::Web});
}

void MainForm::ShowList() {
    const auto liste = Ctl<ListView>(L"Liste");
    filling_ = true;
    // Without redrawing the marks cost no repaint per row.
    liste.SetRedraw(false);
    const size_t count = list_.Count();
    liste.SetItemCount(static_cast<int>(count));
    liste.SetAllSelected(false);
    const size_t marked = list_.MarkedCount();
    if (marked == count && count > 0) {
        liste.SetAllSelected(true);
    } else if (marked > 0) {
        for (size_t i = 0; i < count; ++i)
            if (list_.Entries()[i].marked) liste.SetSelected(static_cast<int>(i) + 1, true);
    }
    liste.SetRedraw(true);
    filling_ = false;
}

void MainForm::ShowNewNames() { Ctl<ListView>(L"Liste").Refresh(); }

void MainForm::ReadMarks() {
    const auto liste = Ctl<ListView>(L"Liste");
    auto& entries = list_.Entries();
    const auto selected = static_cast<size_t>(liste.SelectedCount());
    // One question for the common cases of all or none; otherwise one per marked entry.
    for (FileEntry& e : entries) e.marked = selected == entries.size();
    if (selected == 0 || selected == entries.size()) return;
    for (const int item : liste.SelectedItems())
        if (static_cast<size_t>(item) <= entries.size()) entries[static_cast<size_t>(item - 1)].marked = true;
}

}  // namespace pilko
