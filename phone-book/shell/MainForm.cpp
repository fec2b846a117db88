#include "phone-book/shell/MainForm.h"

#include "phone-book/core/Entry.h"
#include "phone-book/core/Texts.h"
#include "platform/files/FileError.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/ProgramIcon.h"
#include "platform/forms/Runtime.h"
#include "toolbox/shell/About.h"

namespace wendal {
using namespace platform;

namespace {
constexpr int kTrayIconId = 0;
// The order of the sorted list boxes: the user's locale, case ignored.
int ListOrder(const std::wstring& a, const std::wstring& b) { return lstrcmpiW(a.c_str(), b.c_str()); }
constexpr int kSliderMin = 8, kSliderMax = 24, kSliderLargeStep = 4, kSliderTicks = 4;
}  // namespace

MainForm::MainForm() : TrayIconForm(MainFormLayout()) {
    On(L"TabStrip1", Event::Click, &MainForm::TabStrip1_Click);
    On(L"NamList", Event::Click, &MainForm::NamList_Click);
    On(L"NamList", Event::DblClick, &MainForm::NamList_DblClick);
    On(L"NamList", Event::KeyPress, &MainForm::NamList_KeyPress);
    On(L"NamList", Event::MouseDown, &MainForm::NamList_MouseDown);
    On(L"Slider1", Event::Scroll, &MainForm::Slider1_Scroll);
    On(L"Slider1", Event::Change, &MainForm::Slider1_Scroll);  // keyboard and page steps preview too
    On(L"Text4", Event::KeyPress, &MainForm::Text4_KeyPress);
    OnMenu(L"pum", &MainForm::pum_Click);
    OnMenu(L"pum2", &MainForm::pum2_Click);
    comm_.SetOnComm([this] { Comm_OnComm(); });
}

// ---- Start and end ----

void MainForm::Form_Load() {
    auto slider = Ctl<Slider>(L"Slider1");
    slider.SetRange(kSliderMin, kSliderMax);
    slider.SetTickFrequency(kSliderTicks);
    slider.SetLargeChange(kSliderLargeStep);
    SetListFontSize(kDesignFontSize);
    Ctl<ListBox>(L"List1").SetFont(kListFontName, kDesignFontSize);
    Ctl<TextBox>(L"Text4").SetLocked(true);

    toolbox::ShowSysGlimsy(*this, kTrayIconId, platform::ProgramIcon(), kTitle);
    Hide();
    InitMyApp();
}

void MainForm::InitMyApp() {
    picActiv_ = kFirstPage;
    Ctl<PictureBox>(L"Picture1", kFirstPage).ZOrderTop();
    const LoadResult loaded = LoadDataFile(store_);
    // The cause of a failure, before any box can take the file system's last error away.
    const std::wstring cause = DescribeFileError(files_.LastError(), store_.Path(loaded.file));
    if (loaded.restored) MsgBox(kRestoredFromBackup, vbInformation, kTitle);
    switch (loaded.status) {
    case LoadStatus::NotFound:
        ApplyPhoneBook(loaded.book);
        // A save that failed has said so: no file was made.
        if (SaveDataFile()) MsgBox(kNewDataFile, vbInformation, kTitle);
        ShowOptionsTab();
        break;
    case LoadStatus::Unreadable:
        MsgBox(UnreadableMessage(cause), vbCritical, kTitle);
        EndAtOnce();
        break;
    case LoadStatus::NotRestored:
        MsgBox(NotRestoredMessage(cause), vbCritical, kTitle);
        EndAtOnce();
        break;
    case LoadStatus::Incompatible:
        MsgBox(kIncompatible, vbCritical, kTitle);
        EndAtOnce();
        break;
    case LoadStatus::Read: ApplyPhoneBook(loaded.book); break;
    case LoadStatus::ReadVersion20:
        ApplyPhoneBook(loaded.book);
        SaveDataFile();  // the file becomes version 2.2, the 2.0 file the backup
        break;
    }
}

void MainForm::ApplyPhoneBook(const PhoneBook& book) {
    book_ = book;
    SortLists(book_, ListOrder);
    SetListFontSize(static_cast<int>(book.listFontSize));
    auto tabs = Ctl<TabStrip>(L"TabStrip1");
    for (int i = 1; i <= kListCount; ++i) {
        tabs.SetTabCaption(i, book_.cardNames[i - 1]);
        std::vector<std::wstring> items;
        for (const Entry& entry : book_.lists[i - 1]) items.push_back(ItemText(entry));
        const auto list = NamList(i);
        list.Clear();
        list.AddItems(items);
    }
}

// Once the load is over: the unload removes the tray icon.
void MainForm::EndAtOnce() {
    RunAfterLoad([this] { Unload(vbFormCode); });
}

void MainForm::Form_QueryUnload(int& cancel, int unloadMode) {
    // The close box only hides the window; the program goes on in the tray.
    if (unloadMode == vbFormControlMenu) {
        cancel = 1;
        Hide();
    }
}

void MainForm::Form_Unload(int&) {
    if (picActiv_ == kOptionsPage) SaveOptionControls();
    CancelDial();
    toolbox::KillSysGlimsy(*this, kTrayIconId);
}

// ---- The phone book ----

bool MainForm::SaveDataFile() {
    const bool saved = wendal::SaveDataFile(store_, book_);  // the settings lose their double quotes
    if (saved) return true;
    const std::wstring cause = DescribeFileError(files_.LastError(), store_.Path(kDataFile));
    const EarlierFiles kept = FindEarlierFiles(store_);
    MsgBox(SaveFailedMessage(cause, kept.dataFile, kept.backupFile), vbCritical, kTitle);
    return false;
}

ListBox MainForm::NamList(int list) const { return Ctl<ListBox>(L"NamList", list); }

int MainForm::CurrentList() const {
    const int tab = Ctl<TabStrip>(L"TabStrip1").SelectedTab();
    return tab >= 1 && tab <= kListCount ? tab : 1;
}

int MainForm::SelectedIndex(int list) const {
    const int at = NamList(list).ListIndex();
    return at >= 0 && static_cast<std::size_t>(at) < book_.lists[list - 1].size() ? at : -1;
}

const Entry* MainForm::SelectedEntry() const {
    const int list = CurrentList(), at = SelectedIndex(list);
    return at >= 0 ? &book_.lists[list - 1][at] : nullptr;
}

void MainForm::DeleteCurrentEntry() {
    const int list = CurrentList(), at = SelectedIndex(list);
    if (at < 0) return;
    book_.lists[list - 1].erase(book_.lists[list - 1].begin() + at);
    NamList(list).RemoveItem(at);
}

void MainForm::AddEntry(const std::wstring& name, const std::wstring& number, int zeroFlag) {
    const int list = CurrentList();
    const Entry entry = MakeEntry(name, number, zeroFlag);
    const std::size_t at = AddToList(book_.lists[list - 1], entry, ListOrder);
    NamList(list).InsertItem(ItemText(entry), static_cast<int>(at));
}

// The font the lists report after the change (whole pixels) is the size the file keeps.
void MainForm::SetListFontSize(int points) {
    for (int i = 1; i <= kListCount; ++i) NamList(i).SetFont(kListFontName, points);
    book_.listFontSize = NamList(kFirstPage).FontSize();
}

// ---- Tray ----

void MainForm::NiKeyEvent(int& iKeyEvent) {
    switch (iKeyEvent) {
    case toolbox::cLeftClick:
    case toolbox::cLeftDblClick: ShowFromTray(); break;
    case toolbox::cRightClick:
        // While a dialog or message box of the program is open the window is disabled, and
        // "&Beenden" would unload it under the handler still waiting for that dialog.
        if (!Enabled()) break;
        // The tray menu closes again on a click elsewhere only when its window is in front.
        TakeForeground();
        PopupMenu(L"pummain2", L"pum2");  // "&Abbrechen", the last entry, is the default
        break;
    case toolbox::cRightDblClick: Beep(); break;
    default: break;
    }
}

void MainForm::ShowFromTray() {
    Show();
    Activate();  // restores a minimised window too
}

void MainForm::pum2_Click(int index) {
    switch (index) {
    case kPum2Show: ShowFromTray(); break;
    case kPum2Info: ShowInfo(); break;
    case kPum2End: Unload(vbFormCode); break;
    default: break;
    }
}

void MainForm::ShowInfo() { toolbox::ShowAboutBox(kAbout); }

}  // namespace wendal
