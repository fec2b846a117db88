#include "folder-comparison/shell/MainForm.h"

#include "folder-comparison/core/Comparison.h"
#include "folder-comparison/core/FolderDrop.h"
#include "folder-comparison/core/Symbols.h"
#include "folder-comparison/core/Synchronisation.h"
#include "folder-comparison/core/Texts.h"
#include "folder-comparison/shell/MainFormLayout.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/Runtime.h"
#include "toolbox/shell/About.h"
#include "toolbox/shell/BarProgress.h"
#include "toolbox/shell/DescribedCause.h"

#include <commctrl.h>

#include <algorithm>
#include <cstdint>

namespace sondrak {

using namespace platform;

namespace {

// The spare column is kept narrow enough for all four to fit beside the vertical scroll bar.
constexpr float kPathColumnWidth = 4000, kSymbolColumnWidth = 700, kSpareColumnWidth = 195;
constexpr toolbox::SupportContact kSupport{26, toolbox::kSupportMail};

// Popup entries and the symbol each writes; separators and "&Abbrechen" write nothing.
const wchar_t* PopupSymbol(int index) {
    switch (index) {
    case kPopCopyRight: return symbol::CopyRight;
    case kPopCopyLeft: return symbol::CopyLeft;
    case kPopDeleteRight: return symbol::DeleteRight;
    case kPopDeleteLeft: return symbol::DeleteLeft;
    case kPopDeleteBoth: return symbol::DeleteBoth;
    case kPopSkip: return symbol::Skip;
    default: return nullptr;
    }
}

// Names in the order the system sorts them (umlauts beside their letters), as the list view's
// own sort orders its texts.
int SystemOrder(const std::wstring& a, const std::wstring& b) { return lstrcmpiW(a.c_str(), b.c_str()); }

// Keeps the window's guard up for as long as a run lasts, whatever way it ends.
template <class R>
class BusyScope {
public:
    BusyScope(R& running, R run) : running_(running) { running_ = run; }
    ~BusyScope() { running_ = R::None; }
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;

private:
    R& running_;
};

}  // namespace

// Mirrors a run on the window: bar gauge, live events, rows written or removed. Under Wine each
// message to a control costs a trip to its server, so a run sends none per row: the bar moves
// when its value changes, and the changed rows on screen are drawn each time events are handed
// on (the user may have scrolled meanwhile) and once more at the end.
class ListRunEvents : public RunEvents {
public:
    explicit ListRunEvents(MainForm& form) : form_(form), bar_(form.Bar()) {
        bar_.Start(kFullBar);
        ReadShownRows();
    }
    ~ListRunEvents() override { DrawChangedRows(); }
    ListRunEvents(const ListRunEvents&) = delete;
    ListRunEvents& operator=(const ListRunEvents&) = delete;

    // The bar gauge moves only when its value changes.
    void SetProgress(double percent) override { bar_.Set(static_cast<int>(percent)); }
    void HandEventsOn() override {
        DrawChangedRows();
        DoEvents();
        ReadShownRows();
    }
    bool Faster() const override { return form_.Ctl<CheckBox>(L"SpeedCheck").Value() != 0; }
    void RowChanged(std::size_t row) override {
        if (row < firstShown_ || row > lastShown_) return;  // drawn when scrolled to
        firstChanged_ = std::min(firstChanged_, row);
        lastChanged_ = std::max(lastChanged_, row);
    }
    void RowRemoved(std::size_t /*row*/) override {
        form_.Liste().SetItemCount(static_cast<int>(form_.list_.rows.size()));
    }

private:
    void ReadShownRows() {
        const ListView liste = form_.Liste();
        firstShown_ = static_cast<std::size_t>(std::max(liste.TopItem() - 1, 0));
        lastShown_ = firstShown_ + static_cast<std::size_t>(std::max(liste.VisibleCount(), 0));
    }
    void DrawChangedRows() {
        if (firstChanged_ > lastChanged_) return;
        form_.Liste().RedrawItems(static_cast<int>(firstChanged_) + 1, static_cast<int>(lastChanged_) + 1);
        firstChanged_ = SIZE_MAX;
        lastChanged_ = 0;
    }

    static constexpr int kFullBar = 100;  // the core reports percent
    MainForm& form_;
    toolbox::BarProgress bar_;
    std::size_t firstShown_ = 0, lastShown_ = 0;
    std::size_t firstChanged_ = SIZE_MAX, lastChanged_ = 0;
};

namespace {

class MsgBoxAsker : public toolbox::DescribedCause<FailureAsker> {
public:
    FailureAnswer AskOnFailure(const std::wstring& message) override {
        switch (MsgBox(message, vbAbortRetryIgnore | vbCritical | vbDefaultButton2, kTitle)) {
        case vbAbort: return FailureAnswer::Abort;
        case vbRetry: return FailureAnswer::Retry;
        default: return FailureAnswer::Ignore;
        }
    }
};

}  // namespace

MainForm::MainForm(std::unique_ptr<toolbox::FileSystem> fs) : Form(MainFormLayout()), fs_(std::move(fs)) {
    list_.sort.order = SystemOrder;
    On(L"Btn", Event::Click, &MainForm::Btn_Click);
    On(L"CompModeOpt", Event::Click, &MainForm::CompModeOpt_Click);
    On(L"ToolTipCheck", Event::Click, &MainForm::ToolTipCheck_Click);
    On(L"Liste", Event::OLEDragDrop, &MainForm::Liste_OLEDragDrop);
    On(L"Liste", Event::ColumnClick, &MainForm::Liste_ColumnClick);
    On(L"Liste", Event::ItemClick, &MainForm::Liste_ItemClick);
    OnMenu(L"pumXXX", &MainForm::pumXXX_Click);
}

MainForm::~MainForm() = default;

void MainForm::Form_Load() {
    ListView liste = Liste();
    liste.SetItemSource([this](int item, int column) { return ItemText(item, column); });
    liste.AddColumn(kFirstCaption, kPathColumnWidth);
    liste.AddColumn(L"<-->", kSymbolColumnWidth, ListView::AlignCenter);
    liste.AddColumn(kSecondCaption, kPathColumnWidth);
    liste.AddColumn(L"", kSpareColumnWidth);
    liste.AddColumn(L"unsichtbar f\u00FCr datum LINKS", 0);
    liste.AddColumn(L"unsichtbar f\u00FCr datum Rechts", 0);
    Status().SetPanels({2400, -1});
    Bar().SetRange(0, 100);
    Ctl<CheckBox>(L"ToolTipCheck").SetValue(0);
    LoadToolTips(false);
    Ctl<OptionButton>(L"CompModeOpt", kOptBinary).SetValue(true);
    CompModeOpt_Click(kOptBinary);
    InitListe();
}

void MainForm::Form_QueryUnload(int& cancel, int /*unloadMode*/) {
    if (Busy()) {
        endWhenDone_ = true;
        cancel = 1;
    }
}

void MainForm::Btn_Click(int index) {
    switch (index) {
    case kBtnAbgleich:
        if (!Busy()) Abgleichen();
        break;
    case kBtnVergleich:
        if (!Busy()) Vergleichen(Ctl<OptionButton>(L"CompModeOpt", kOptBinary).Value());
        break;
    case kBtnEnde: EndProgram(); break;
    case kBtnHilfe: ShowHelp(); break;
    default: break;
    }
}

void MainForm::EndProgram() {
    if (Busy()) {
        endWhenDone_ = true;
        return;
    }
    Unload();
}

void MainForm::Form_Unload(int& /*cancel*/) {
    // The help window goes with the main window, so the program ends.
    if (help_ && help_->Loaded()) help_->Unload();
}

void MainForm::CompModeOpt_Click(int index) { Ctl<Button>(L"Btn", kBtnAbgleich).SetEnabled(index == kOptDate); }

void MainForm::ToolTipCheck_Click() { LoadToolTips(Ctl<CheckBox>(L"ToolTipCheck").Value() != 0); }

void MainForm::InitListe() {
    list_.rows.clear();
    ShowRows();
}

// The list on screen draws its texts from the rows (tens of thousands fill at once).
std::wstring MainForm::ItemText(int item, int column) const {
    if (item < 1 || static_cast<std::size_t>(item) > list_.rows.size()) return {};
    return ColumnText(list_.rows[static_cast<std::size_t>(item) - 1], column);
}

void MainForm::ShowRows() {
    Liste().SetItemCount(static_cast<int>(list_.rows.size()));
    Liste().Refresh();
}

void MainForm::Liste_OLEDragDrop(const std::vector<std::wstring>& items, float x, float /*y*/) {
    if (Busy() || items.empty()) return;
    const DropCheck check = CheckDrop(items, *fs_);
    if (!check.refusal.empty()) {
        MsgBox(check.refusal, vbOKOnly, kTitle);
        return;
    }
    {
        BusyScope busy(running_, Run::Drop);
        FillFromDrop(check.folder, x);
    }
    if (endWhenDone_) EndProgram();
}

void MainForm::FillFromDrop(const std::wstring& folder, float x) {
    SetMousePointerBusy(true);
    Status().SetPanelText(1, L"");
    Status().SetPanelText(2, L"");
    ListView liste = Liste();
    const Side side = x < liste.ColumnWidth(1) ? Side::First : Side::Second;
    if (side == Side::First) {
        liste.SetColumnText(1, folder);
        liste.SetColumnText(3, kSecondCaption);
        InitListe();
    } else {
        liste.SetColumnText(3, folder);
    }
    ListRunEvents events(*this);
    FillFromFolder(list_, side, folder, *fs_, events);
    ShowRows();
    Status().SetPanelText(1, FileCountText(list_.rows.size()));
    SetMousePointerBusy(false);
}

void MainForm::Liste_ColumnClick(int column) {
    if (Busy()) return;  // the rows must keep their places under a running loop
    ColumnClick(list_, column);
    ShowRows();
}

void MainForm::Liste_ItemClick(int /*item*/) {
    if (running_ == Run::Drop) return;  // the rows on screen are not the list's yet
    PopupMenu(L"pum", L"pumXXX", kPopCancel);
}

void MainForm::pumXXX_Click(int index) {
    const wchar_t* symbol = PopupSymbol(index);
    const int item = Liste().SelectedItem();
    if (!symbol || item < 1 || static_cast<std::size_t>(item) > list_.rows.size()) return;
    list_.rows[item - 1].symbol = symbol;
    Liste().RedrawItems(item, item);
}

void MainForm::Vergleichen(bool binary) {
    CompareResult result;
    {
        BusyScope busy(running_, Run::Compare);
        ListRunEvents events(*this);
        result = Compare(list_, binary ? CompareMode::Binary : CompareMode::Date, *fs_, events);
    }
    if (MsgBox(SummaryText(result), vbYesNo | vbInformation, kTitle) == vbYes) SetClipboardText(ClipboardText(list_));
    Bar().SetValue(0);
    if (endWhenDone_) EndProgram();
}

void MainForm::Abgleichen() {
    {
        BusyScope busy(running_, Run::Sync);
        ListRunEvents events(*this);
        MsgBoxAsker asker;
        Synchronise(list_, *fs_, events, asker);
    }
    if (endWhenDone_) EndProgram();
}

void MainForm::LoadToolTips(bool on) {
    const auto tip = [on](const wchar_t* text) { return on ? std::wstring(text) : std::wstring(); };
    Liste().SetToolTip(tip(kTipList));
    Ctl<Button>(L"Btn", kBtnAbgleich).SetToolTip(tip(kTipSync));
    Ctl<Button>(L"Btn", kBtnVergleich).SetToolTip(tip(kTipCompare));
    Ctl<Button>(L"Btn", kBtnEnde).SetToolTip(tip(kTipEnd));
    Ctl<Button>(L"Btn", kBtnHilfe).SetToolTip(tip(kTipHelp));
    Bar().SetToolTip(tip(kTipBar));
    Status().SetPanelToolTip(1, tip(kTipCount));
    Status().SetPanelToolTip(2, tip(kTipStatus));
    Ctl<CheckBox>(L"ToolTipCheck").SetToolTip(tip(kTipToolTips));
    Ctl<CheckBox>(L"SpeedCheck").SetToolTip(on ? SpeedToolTip() : L"");
    Ctl<OptionButton>(L"CompModeOpt", kOptBinary).SetToolTip(tip(kTipBinary));
    Ctl<OptionButton>(L"CompModeOpt", kOptDate).SetToolTip(tip(kTipDate));
}

void MainForm::ShowHelp() {
    // Not modal: the help window can stay open while the list is used.
    if (!help_)
        help_ = std::make_unique<toolbox::HelpForm>([] {
            const std::wstring text = AboutText();
            toolbox::ShowAboutBox({kTitle, text.c_str(), kAboutYears, toolbox::AboutForm::Support, kSupport});
        });
    help_->Show();
}

}  // namespace sondrak
