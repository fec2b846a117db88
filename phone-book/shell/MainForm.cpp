#include "MainForm.h"

#include "About.h"
#include "Entry.h"
#include "MsgBox.h"
#include "NumberBuilding.h"
#include "Runtime.h"

#include <cmath>

namespace wendal {
using namespace platform;

namespace {
constexpr int kTrayIconId = 0;
constexpr int kSpace = 32, kEnter = 13;
constexpr int kSliderMin = 8, kSliderMax = 24, kSliderLargeStep = 4, kSliderTicks = 4;
constexpr int kPreviewLines = 9;
constexpr UINT kEndProgramMessage = WM_APP + 1;  // the refused file ends the program after its load
const wchar_t* const kStatusListe = L"Doppelklick für Anwahl oder rechte Maustaste für Menü";
}  // namespace

MainForm::MainForm() : Form(kMainFormSpec) {
    On(L"TabStrip1", Event::Click, &MainForm::TabStrip1_Click);
    On(L"NamList", Event::Click, &MainForm::NamList_Click);
    On(L"NamList", Event::DblClick, &MainForm::NamList_DblClick);
    On(L"NamList", Event::KeyPress, &MainForm::NamList_KeyPress);
    On(L"NamList", Event::MouseDown, &MainForm::NamList_MouseDown);
    On(L"Slider1", Event::Scroll, &MainForm::Slider1_Scroll);
    On(L"Slider1", Event::Change, &MainForm::Slider1_Scroll);  // keyboard and page steps preview too
    On(L"Text4", Event::KeyPress, &MainForm::Text4_KeyPress);
    On(L"DblClkDelay", Event::Timer, &MainForm::DblClkDelay_Timer);
    OnMenu(L"pum", &MainForm::pum_Click);
    OnMenu(L"pum2", &MainForm::pum2_Click);
    comm_.SetOnComm([this] { Comm_OnComm(); });
}

// ---- Start and end ----

void MainForm::Form_Load() {
    SetCaption(kTitle);
    auto slider = Ctl<Slider>(L"Slider1");
    slider.SetRange(kSliderMin, kSliderMax);
    slider.SetTickFrequency(kSliderTicks);
    slider.SetLargeChange(kSliderLargeStep);
    SetListFontSize(12);
    Ctl<ListBox>(L"List1").SetFont(kListFontName, 12);
    Ctl<TextBox>(L"Text4").SetLocked(true);

    HICON icon = reinterpret_cast<HICON>(GetClassLongPtrW(hwnd(), GCLP_HICON));
    toolbox::ShowSysGlimsy(*this, kTrayIconId, icon ? icon : LoadIconW(nullptr, IDI_APPLICATION), kTitle);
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
            MsgBox(L"Es wurde eine neue Telefon- und Einstellungendatei angelegt.\r"
                   L"Sie sollten daher die Programmeinstellungen jetzt überprüfen!",
                   vbInformation, kTitle);
            ShowOptionsTab();
            break;
        case LoadStatus::Incompatible:
            MsgBox(L"Die Telefonliste ist nicht kompatibel und\rkann daher nicht eingelesen werden.\r\r"
                   L"Das Programm wird abgebrochen",
                   vbCritical, kTitle);
            EndAtOnce();
            break;
        case LoadStatus::Read:
            ApplyPhoneBook(loaded.book);
            break;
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
        auto list = Ctl<ListBox>(L"NamList", i);
        list.Clear();
        for (const auto& item : book.lists[i - 1]) list.AddItem(item);
    }
}

void MainForm::EndAtOnce() {
    toolbox::KillSysGlimsy(*this, kTrayIconId);
    PostMessageW(hwnd(), kEndProgramMessage, 0, 0);
}

bool MainForm::Form_Message(UINT msg, WPARAM, LPARAM, LRESULT& result) {
    if (msg != kEndProgramMessage) return false;
    Unload(vbFormCode);
    result = 0;
    return true;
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
        MsgBox(L"Die Telefonliste konnte nicht gespeichert werden.\r"
               L"Die bisherigen Dateien WENDAL.DAT und WENDAL.BAK bleiben unverändert.",
               vbCritical, kTitle);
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

// ---- Pages and options ----

void MainForm::TabStrip1_Click() {
    const int s = Ctl<TabStrip>(L"TabStrip1").SelectedTab();
    if (s == kOptionsPage && picActiv_ != kOptionsPage) {
        LoadOptionControls();
        Status(L"Bitte gewünschte Änderungen vornehmen");
    } else if (picActiv_ == kOptionsPage && s != kOptionsPage) {
        SaveOptionControls();
        StatusListe();
    }
    picActiv_ = s;
    Ctl<PictureBox>(L"Picture1", s).ZOrderTop();
}

void MainForm::ShowOptionsTab() { Ctl<TabStrip>(L"TabStrip1").SetSelectedTab(kOptionsPage); }

void MainForm::LoadOptionControls() {
    const Settings& s = settings_;
    Ctl<TextBox>(L"Text4").SetText(ModemResponse());
    Ctl<TextBox>(L"Text1", 0).SetText(s.outsideLinePrefix);
    Ctl<TextBox>(L"Text1", 1).SetText(s.internationalPrefix);
    Ctl<TextBox>(L"Text1", 2).SetText(s.ownCountryCode);
    // A value outside the choices (only an edited file holds one) selects no button.
    for (int i = 1; i <= 4; ++i) Ctl<OptionButton>(L"Opt", i).SetValue(s.comPort == i);
    for (int i = 0; i <= 1; ++i) Ctl<OptionButton>(L"WOpt", i).SetValue(s.dialMode == i);
    Ctl<CheckBox>(L"UebergabeChk").SetValue(s.forwardAfterDial != 0 ? 1 : 0);
    auto tabs = Ctl<TabStrip>(L"TabStrip1");
    for (int i = 1; i <= kListCount; ++i) Ctl<TextBox>(L"Text2", i).SetText(tabs.TabCaption(i));
    Ctl<TextBox>(L"Text3").SetText(s.extraModemCommands);
    Ctl<TextBox>(L"Text5").SetText(s.forwardNumber);

    const auto list1 = Ctl<ListBox>(L"NamList", 1);
    const int points = static_cast<int>(std::nearbyint(list1.FontSize()));
    Ctl<Slider>(L"Slider1").SetValue(points);
    const auto preview = Ctl<ListBox>(L"List1");
    preview.SetFont(kListFontName, points);
    preview.Clear();
    for (int i = 1; i <= kPreviewLines; ++i)
        preview.AddItem(i <= list1.ListCount() ? list1.List(i - 1) : L"Beispiel-Eintrag # " + std::to_wstring(i));
}

void MainForm::SaveOptionControls() {
    Settings& s = settings_;
    s.outsideLinePrefix = Trim(Ctl<TextBox>(L"Text1", 0).Text());
    s.internationalPrefix = Trim(Ctl<TextBox>(L"Text1", 1).Text());
    s.ownCountryCode = Trim(Ctl<TextBox>(L"Text1", 2).Text());
    s.extraModemCommands = Ctl<TextBox>(L"Text3").Text();
    s.forwardNumber = Ctl<TextBox>(L"Text5").Text();
    s.forwardAfterDial = Ctl<CheckBox>(L"UebergabeChk").Value() == 1 ? 1 : 0;
    for (int i = 1; i <= 4; ++i)
        if (Ctl<OptionButton>(L"Opt", i).Value()) { s.comPort = static_cast<int16_t>(i); break; }
    for (int i = 0; i <= 1; ++i)
        if (Ctl<OptionButton>(L"WOpt", i).Value()) { s.dialMode = static_cast<int16_t>(i); break; }
    auto tabs = Ctl<TabStrip>(L"TabStrip1");
    for (int i = 1; i <= kListCount; ++i) tabs.SetTabCaption(i, Ctl<TextBox>(L"Text2", i).Text());
    SetListFontSize(Ctl<Slider>(L"Slider1").Value());
    SaveDataFile();
}

void MainForm::Slider1_Scroll() { Ctl<ListBox>(L"List1").SetFont(kListFontName, Ctl<Slider>(L"Slider1").Value()); }

void MainForm::Text4_KeyPress(int& keyAscii) { keyAscii = 0; }

void MainForm::Status(const std::wstring& text) { Ctl<StatusBar>(L"StatusBar1").SetText(text); }

void MainForm::StatusListe() { Status(kStatusListe); }

// ---- Lists and the entry dialog ----

void MainForm::NamList_Click(int index) {
    const auto list = Ctl<ListBox>(L"NamList", index);
    if (const int at = list.ListIndex(); at >= 0) Status(TelefonNummer(list.List(at)));
}

void MainForm::NamList_DblClick(int) { Dial(); }

void MainForm::NamList_KeyPress(int, int& keyAscii) {
    if (keyAscii == kSpace || keyAscii == kEnter) Dial();
}

void MainForm::NamList_MouseDown(int index, int button, int, float, float) {
    if (button != vbRightButton) return;
    const bool selected = Ctl<ListBox>(L"NamList", index).ListIndex() >= 0;
    Menu(L"pum", 2).SetEnabled(selected);
    Menu(L"pum", 3).SetEnabled(selected);
    PopupMenu(L"pummain", L"pum");  // the last entry of the menu, "&Abbrechen", is the default
    StatusListe();
}

void MainForm::pum_Click(int index) {
    const auto list = CurrentList();
    const int at = list.ListIndex();
    switch (index) {
        case 1:
            EditEntry(L"", L"", 1, true);
            break;
        case 2:
            if (at >= 0) {
                const std::wstring item = list.List(at);
                EditEntry(TeilnehmerName(item), TelefonNummer(item), ZeroFlag(item), false);
            }
            break;
        case 3:
            if (at >= 0) {
                const std::wstring item = list.List(at);
                const std::wstring prompt = L"Soll der folgende Eintrag wirklich gelöscht werden?\r\r" +
                                            TeilnehmerName(item) + L" (" + TelefonNummer(item) + L")";
                if (MsgBox(prompt, vbYesNo | vbQuestion | vbDefaultButton2, L"Eintrag löschen") == vbYes) {
                    DeleteCurrentEntry();
                    SaveDataFile();
                }
            }
            break;
        default:
            break;
    }
}

// The caller says whether an entry is new: a stored entry with empty name and number is
// changed like any other, not added a second time.
void MainForm::EditEntry(const std::wstring& nam, const std::wstring& tel, int zero, bool newEntry) {
    form2_.Load();
    form2_.Ctl<TextBox>(L"Text1", 0).SetText(nam);
    form2_.Ctl<TextBox>(L"Text1", 1).SetText(tel);
    form2_.Ctl<CheckBox>(L"ZeroChk").SetValue(zero != 0 ? 1 : 0);
    form2_.Tag = newEntry ? kNewEntryTag : L"";
    form2_.ShowModal(this);
    if (form2_.Loaded()) form2_.Unload();
}

// ---- Dialling ----

void MainForm::Dial() {
    const auto list = CurrentList();
    const int at = list.ListIndex();
    if (at < 0) return;  // nothing selected: nothing to dial
    const std::wstring item = list.List(at);
    const DialNumber number = BuildDialNumber(settings_, item);
    if (session_.Start(settings_.comPort, DialCommand(settings_, number))) {
        form4_.Load();
        form4_.Ctl<Label>(L"Label1", 0).SetText(TeilnehmerName(item));
        form4_.Ctl<Label>(L"Label1", 1).SetText(number.Label());
        form4_.ShowModal(this);
        if (form4_.Loaded()) form4_.Unload();
        return;
    }
    MsgBox(L"Der angegebene Anschluß COM" + std::to_wstring(settings_.comPort) + L" ist nicht verfügbar.", vbCritical,
           kTitle);
    ShowOptionsTab();
}

void MainForm::Comm_OnComm() {
    if (session_.OnComm() && form4_.Loaded()) form4_.Unload();
}

void MainForm::CancelDial() { session_.Cancel(); }

// ---- Tray ----

void MainForm::Form_MouseMove(int, int, float x, float) { tray_.MouseMove(x); }

void MainForm::DblClkDelay_Timer() {
    int code = tray_.TimerFired();
    NiKeyEvent(code);
}

void MainForm::NiKeyEvent(int& iKeyEvent) {
    switch (iKeyEvent) {
        case toolbox::cLeftClick:
        case toolbox::cLeftDblClick:
            ShowFromTray();
            break;
        case toolbox::cRightClick:
            // The tray menu closes again on a click elsewhere only when its window is in front.
            SetForegroundWindow(hwnd());
            PopupMenu(L"pummain2", L"pum2");  // "&Abbrechen", the last entry, is the default
            break;
        case toolbox::cRightDblClick:
            Beep();
            break;
        default:
            break;
    }
}

void MainForm::ShowFromTray() {
    Show();
    if (IsIconic(hwnd())) ShowWindow(hwnd(), SW_RESTORE);
    Activate();
}

void MainForm::pum2_Click(int index) {
    switch (index) {
        case 1: ShowFromTray(); break;
        case 2: ShowInfo(); break;
        case 4: Unload(vbFormCode); break;
        default: break;
    }
}

void MainForm::ShowInfo() { bf_info(kTitle, toolbox::about::Wendal.description); }

void MainForm::bf_info(const std::wstring& t, const std::wstring& s) {
    MsgBox(toolbox::PlainAboutMessage(s, toolbox::about::Wendal.years), toolbox::kAboutBoxStyle, t);
}

}  // namespace wendal
