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
    picActiv_ = 1;
    Ctl<PictureBox>(L"Picture1", 1).ZOrderTop();
    const LoadResult loaded = LoadDataFile(store_);
    switch (loaded.status) {
    case LoadStatus::NotFound:
        ApplyPhoneBook(loaded.book);
        SaveDataFile();
        MsgBox(kNewDataFile, vbInformation, kTitle);
        ShowOptionsTab();
        break;
    case LoadStatus::Unreadable:
        MsgBox(UnreadableMessage(DescribeFileError(files_.LastError(), store_.Path(kDataFile))), vbCritical, kTitle);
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
    settings_ = book.settings;
    SetListFontSize(static_cast<int>(book.listFontSize));
    auto tabs = Ctl<TabStrip>(L"TabStrip1");
    for (int i = 1; i <= kListCount; ++i) {
        tabs.SetTabCaption(i, book.cardNames[i - 1]);
        const auto list = Ctl<ListBox>(L"NamList", i);
        list.Clear();
        list.AddItems(book.lists[i - 1]);
    }
}

void MainForm::EndAtOnce() {
    toolbox::KillSysGlimsy(*this, kTrayIconId);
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

void MainForm::SaveDataFile() {
    PhoneBook book;
    book.settings = settings_;
    book.listFontSize = Ctl<ListBox>(L"NamList", 1).FontSize();
    auto tabs = Ctl<TabStrip>(L"TabStrip1");
    for (int i = 1; i <= kListCount; ++i) {
        book.cardNames[i - 1] = tabs.TabCaption(i);
        auto list = Ctl<ListBox>(L"NamList", i);
        for (int n = 0; n < list.ListCount(); ++n) book.lists[i - 1].push_back(list.List(n));
    }
    const bool saved = wendal::SaveDataFile(store_, book);
    settings_ = book.settings;  // the settings lose their double quotes in memory too
    if (!saved)
        MsgBox(SaveFailedMessage(DescribeFileError(files_.LastError(), store_.Path(kDataFile))), vbCritical, kTitle);
}

ListBox MainForm::CurrentList() const {
    int tab = Ctl<TabStrip>(L"TabStrip1").SelectedTab();
    if (tab < 1 || tab > kListCount) tab = 1;
    return Ctl<ListBox>(L"NamList", tab);
}

void MainForm::DeleteCurrentEntry() {
    const auto list = CurrentList();
    if (const int at = list.ListIndex(); at >= 0) list.RemoveItem(at);
}

void MainForm::AddEntry(const std::wstring& name, const std::wstring& number, int zeroFlag) {
    CurrentList().AddItem(MakeItem(name, number, zeroFlag));
}

void MainForm::SetListFontSize(int points) {
    for (int i = 1; i <= kListCount; ++i) Ctl<ListBox>(L"NamList", i).SetFont(kListFontName, points);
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
