// A form with every control kind, built from its table and driven through real messages.
#include "platform/forms/Form.h"
#include "platform/forms/Runtime.h"
#include "platform/system/Settings.h"
#include "platform/testing/TestSupport.h"

#include <gtest/gtest.h>
#include <commctrl.h>
#include <shlobj.h>

#include <chrono>

using namespace platform;

namespace {

// clang-format off
const ControlLayout kControls[] = {
    {.name = L"Btn", .kind = Kind::Button, .index = 0, .caption = L"&Los", .left = 120, .top = 120, .width = 1200,
     .height = 375},
    {.name = L"Btn", .kind = Kind::Button, .index = 1, .caption = L"&Ende", .left = 1440, .top = 120, .width = 1200,
     .height = 375},
    {.name = L"Label1", .kind = Kind::Label, .caption = L"Größe:", .left = 120, .top = 600, .width = 1200,
     .height = 255},
    {.name = L"Frame1", .kind = Kind::Frame, .caption = L"Modus", .left = 120, .top = 960, .width = 2400,
     .height = 1200},
    {.name = L"Opt", .kind = Kind::OptionButton, .index = 0, .caption = L"Datum", .left = 120, .top = 240,
     .width = 1800, .height = 255, .container = L"Frame1"},
    {.name = L"Opt", .kind = Kind::OptionButton, .index = 1, .caption = L"Inhalt", .left = 120, .top = 600,
     .width = 1800, .height = 255, .container = L"Frame1"},
    {.name = L"Text1", .kind = Kind::TextBox, .caption = L"abc", .left = 2760, .top = 120, .width = 2000, .height = 315,
     .value = 8},
    {.name = L"Check1", .kind = Kind::CheckBox, .caption = L"Schnell", .left = 2760, .top = 600, .width = 2000,
     .height = 255, .toolTip = L"Tipp"},
    {.name = L"Combo1", .kind = Kind::ComboBox, .left = 2760, .top = 960, .width = 2000, .height = 315,
     .style = Style::DropDownList},
    {.name = L"List1", .kind = Kind::ListBox, .left = 2760, .top = 1440, .width = 2000, .height = 1000,
     .style = Style::Sorted},
    {.name = L"Liste", .kind = Kind::ListView, .left = 120, .top = 2640, .width = 4800, .height = 1500,
     .style = Style::OleDrop | Style::MultiSelect},
    {.name = L"Bar", .kind = Kind::ProgressBar, .left = 120, .top = 4200, .width = 2400, .height = 255},
    {.name = L"Slider1", .kind = Kind::Slider, .left = 2760, .top = 4200, .width = 2000, .height = 420, .value = 20},
    {.name = L"Tabs", .kind = Kind::TabStrip, .caption = L"Eins|Zwei|Drei", .left = 5040, .top = 120, .width = 2400,
     .height = 1500},
    {.name = L"Page", .kind = Kind::PictureBox, .index = 0, .left = 5160, .top = 480, .width = 2160, .height = 1000},
    {.name = L"Image1", .kind = Kind::Image, .left = 5160, .top = 1800, .width = 480, .height = 480},
    {.name = L"Rich", .kind = Kind::RichText, .left = 5160, .top = 2400, .width = 2160, .height = 1500},
    {.name = L"Status", .kind = Kind::StatusBar, .left = 0, .top = 4700, .width = 7560, .height = 300},
    {.name = L"Timer1", .kind = Kind::Timer, .style = Style::Disabled, .value = 50},
    {.name = L"Virtual", .kind = Kind::ListView, .left = 5160, .top = 3960, .width = 2160, .height = 700,
     .style = Style::OwnerData},
};
// clang-format on
// clang-format off
const MenuLayout kMenus[] = {
    {.name = L"mnuPopup", .caption = L"Popup", .style = MenuStyle::Hidden},
    {.name = L"mnuAction", .index = 0, .caption = L"&Kopieren", .parent = L"mnuPopup"},
    {.name = L"mnuAction", .index = 1, .caption = L"&Löschen", .parent = L"mnuPopup"},
    {.name = L"mnuCancel", .caption = L"&Abbrechen", .parent = L"mnuPopup"},
};
// clang-format on
const FormLayout kLayout{.caption = L"Testformular",
                         .width = 7560,
                         .height = 5000,
                         .style = FormStyle::FixedSingle,
                         .controls = kControls,
                         .menus = kMenus};

class TestForm : public Form {
public:
    TestForm() : Form(kLayout) {
        On(L"Btn", Event::Click, &TestForm::Btn_Click);
        On(L"Opt", Event::Click, &TestForm::Opt_Click);
        On(L"Text1", Event::Change, &TestForm::Text1_Change);
        On(L"Text1", Event::KeyPress, &TestForm::Text1_KeyPress);
        On(L"Check1", Event::Click, &TestForm::Check1_Click);
        On(L"Liste", Event::OLEDragDrop, &TestForm::Liste_OLEDragDrop);
        On(L"Liste", Event::ColumnClick, &TestForm::Liste_ColumnClick);
        On(L"Timer1", Event::Timer, &TestForm::Timer1_Timer);
        On(L"Slider1", Event::Change, &TestForm::Slider1_Change);
        On(L"Tabs", Event::Click, &TestForm::Tabs_Click);
        OnMenu(L"mnuAction", &TestForm::mnuAction_Click);
    }
    std::vector<std::wstring> log;
    std::vector<std::wstring> dropped;

private:
    void Form_Load() override { log.push_back(L"Load"); }
    void Btn_Click(int index) { log.push_back(L"Btn" + std::to_wstring(index)); }
    void Opt_Click(int index) { log.push_back(L"Opt" + std::to_wstring(index)); }
    void Text1_Change() { log.push_back(L"Change:" + Ctl<TextBox>(L"Text1").Text()); }
    void Text1_KeyPress(int& key) {
        if (key >= L'0' && key <= L'9') key = 0;  // a key filter: no digits
    }
    void Check1_Click() { log.push_back(L"Check" + std::to_wstring(Ctl<CheckBox>(L"Check1").Value())); }
    void Liste_OLEDragDrop(const std::vector<std::wstring>& files) { dropped = files; }

public:
    float dropX = -1, dropY = -1;
    void Liste_DropAt(const std::vector<std::wstring>& files, float x, float y) {
        dropped = files;
        dropX = x;
        dropY = y;
    }

private:
    void Liste_ColumnClick(int column) { log.push_back(L"Column" + std::to_wstring(column)); }
    void Timer1_Timer() {
        log.push_back(L"Tick");
        Ctl<Timer>(L"Timer1").SetEnabled(false);
    }
    void Slider1_Change() { log.push_back(L"Slider" + std::to_wstring(Ctl<Slider>(L"Slider1").Value())); }
    void Tabs_Click() { log.push_back(L"Tab" + std::to_wstring(Ctl<TabStrip>(L"Tabs").SelectedTab())); }
    void mnuAction_Click(int index) { log.push_back(L"Menu" + std::to_wstring(index)); }
};

// A shell drop as the drop-files message carries it.
HGLOBAL MakeDrop(const std::vector<std::wstring>& files) {
    size_t chars = 1;
    for (const auto& f : files) chars += f.size() + 1;
    HGLOBAL mem = GlobalAlloc(GHND, sizeof(DROPFILES) + chars * sizeof(wchar_t));
    auto* df = static_cast<DROPFILES*>(GlobalLock(mem));
    df->pFiles = sizeof(DROPFILES);
    df->fWide = TRUE;
    auto* p = reinterpret_cast<wchar_t*>(df + 1);
    for (const auto& f : files) {
        memcpy(p, f.c_str(), (f.size() + 1) * sizeof(wchar_t));
        p += f.size() + 1;
    }
    *p = 0;
    GlobalUnlock(mem);
    return mem;
}

class FormTest : public ::testing::Test {
protected:
    void SetUp() override { form.Show(); }
    TestForm form;
};

}  // namespace

TEST_F(FormTest, ControlsArePlacedInTwipsAndReadBack) {
    const float tpp = form.TwipsPerPixelX();
    EXPECT_NEAR(form.ScaleWidth(), 7560, tpp);
    EXPECT_NEAR(form.ScaleHeight(), 5000, tpp);
    const auto ok = form.Ctl<Button>(L"Btn", 1);
    EXPECT_NEAR(ok.Left(), 1440, tpp);
    EXPECT_NEAR(ok.Width(), 1200, tpp);
    EXPECT_EQ(ok.Text(), L"&Ende");
    // Inside a frame, positions are relative to the frame.
    EXPECT_NEAR(form.Ctl<OptionButton>(L"Opt", 1).Top(), 600, tpp);
    EXPECT_EQ(form.Ctl<Label>(L"Label1").Text(), L"Größe:");
    EXPECT_EQ(form.Ctl<TabStrip>(L"Tabs").Count(), 3);
    EXPECT_EQ(form.Ctl<TabStrip>(L"Tabs").TabCaption(2), L"Zwei");
    EXPECT_EQ(form.Indices(L"Btn"), (std::vector<int>{0, 1}));
    EXPECT_EQ(form.log.front(), L"Load");
}

// What the image control shows on screen, as the user sees it.
TEST_F(FormTest, AnImageTakenAwayLeavesTheBackgroundOnScreen) {
    const ImageBox image = form.Ctl<ImageBox>(L"Image1");
    auto pixel = [&](HWND window) {
        RedrawWindow(form.hwnd(), nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
        HDC dc = GetDC(window);
        const COLORREF color = GetPixel(dc, 2, 2);
        ReleaseDC(window, dc);
        return color;
    };
    const COLORREF background = pixel(form.hwnd());
    HDC screen = GetDC(nullptr);
    HBITMAP red = CreateCompatibleBitmap(screen, 32, 32);
    HDC dc = CreateCompatibleDC(screen);
    HGDIOBJ old = SelectObject(dc, red);
    RECT all{0, 0, 32, 32};
    HBRUSH brush = CreateSolidBrush(RGB(255, 0, 0));
    FillRect(dc, &all, brush);
    SelectObject(dc, old);
    DeleteObject(brush);
    DeleteDC(dc);
    ReleaseDC(nullptr, screen);
    for (bool icon : {false, true}) {
        image.SetBitmap(red);
        EXPECT_EQ(pixel(image.hwnd()), RGB(255, 0, 0));
        if (icon)
            image.SetIcon(nullptr);
        else
            image.SetBitmap(nullptr);
        EXPECT_EQ(pixel(image.hwnd()), background) << icon;
    }
    DeleteObject(red);
}

// Painted before the message loop runs again: a form shows itself while its load still works.
TEST_F(FormTest, RefreshPaintsTheFormAndItsControlsAtOnce) {
    const HWND button = form.Ctl<Button>(L"Btn", 0).hwnd();
    InvalidateRect(form.hwnd(), nullptr, TRUE);
    InvalidateRect(button, nullptr, TRUE);
    ASSERT_TRUE(GetUpdateRect(form.hwnd(), nullptr, FALSE));
    form.Refresh();
    EXPECT_FALSE(GetUpdateRect(form.hwnd(), nullptr, FALSE));
    EXPECT_FALSE(GetUpdateRect(button, nullptr, FALSE));
}

TEST_F(FormTest, NotificationsReachTheirHandlers) {
    SendMessageW(form.Ctl<Button>(L"Btn", 1).hwnd(), BM_CLICK, 0, 0);
    SendMessageW(form.Ctl<OptionButton>(L"Opt", 1).hwnd(), BM_CLICK, 0, 0);
    SendMessageW(form.Ctl<CheckBox>(L"Check1").hwnd(), BM_CLICK, 0, 0);
    form.Ctl<TextBox>(L"Text1").SetText(L"xyz");
    form.Ctl<Slider>(L"Slider1").SetValue(7);
    form.Ctl<TabStrip>(L"Tabs").SetSelectedTab(3);
    EXPECT_EQ(form.log,
              (std::vector<std::wstring>{L"Load", L"Btn1", L"Opt1", L"Check1", L"Change:xyz", L"Slider7", L"Tab3"}));
    EXPECT_TRUE(form.Ctl<OptionButton>(L"Opt", 1).Value());
    form.Ctl<OptionButton>(L"Opt", 0).SetValue(true);  // code sets it: Click, and the other is cleared
    EXPECT_FALSE(form.Ctl<OptionButton>(L"Opt", 1).Value());
    EXPECT_EQ(form.log.back(), L"Opt0");
}

TEST_F(FormTest, KeyFilterAndMaximumLength) {
    const HWND edit = form.Ctl<TextBox>(L"Text1").hwnd();
    SetWindowTextW(edit, L"");
    for (wchar_t c : std::wstring(L"a1b2c3defghijk")) SendMessageW(edit, WM_CHAR, c, 0);
    EXPECT_EQ(form.Ctl<TextBox>(L"Text1").Text(), L"abcdefgh");  // digits dropped, cut at 8
}

TEST_F(FormTest, SortedListsSortAsTheListBoxDoes) {
    const auto list = form.Ctl<ListBox>(L"List1");
    for (const wchar_t* s : {L"beta", L"Alpha", L"ähnlich", L"gamma", L"_x"}) list.AddItem(s);
    std::vector<std::wstring> got;
    for (int i = 0; i < list.ListCount(); ++i) got.push_back(list.List(i));
    std::vector<std::wstring> want = got;
    std::sort(want.begin(), want.end(), [](const std::wstring& a, const std::wstring& b) {
        return CompareStringW(LOCALE_USER_DEFAULT, NORM_IGNORECASE, a.c_str(), -1, b.c_str(), -1) == CSTR_LESS_THAN;
    });
    EXPECT_EQ(got, want);
}

TEST_F(FormTest, ASingleSelectionListCountsItsOneSelectedItem) {
    const auto list = form.Ctl<ListBox>(L"List1");
    for (const wchar_t* s : {L"a", L"b", L"c"}) list.AddItem(s);
    EXPECT_EQ(list.SelCount(), 0);
    list.SetListIndex(2);
    EXPECT_EQ(list.SelCount(), 1);
}

TEST_F(FormTest, MessagesToAControlCostAboutWhatTheControlItselfTakes) {
    // The form sees every message of its controls; that must not add a trip to the Wine server
    // per message (filling a list of thousands of entries sends one per entry).
    const HWND ours = form.Ctl<ListBox>(L"List1").hwnd();
    const HWND plain =
        CreateWindowExW(0, L"LISTBOX", L"", WS_CHILD, 0, 0, 50, 50, form.hwnd(), nullptr, nullptr, nullptr);
    const auto time = [](HWND list) {
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < 20000; ++i) SendMessageW(list, LB_GETCOUNT, 0, 0);
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    const double plainTime = time(plain);
    EXPECT_LT(time(ours), 5 * plainTime + 0.02);
    DestroyWindow(plain);
}

TEST_F(FormTest, ListViewColumnsItemsAndSort) {
    const auto lv = form.Ctl<ListView>(L"Liste");
    lv.AddColumn(L"Name", 1500);
    lv.AddColumn(L"Größe", 1000, ListView::AlignRight);
    for (auto [name, size] : {std::pair{L"b.txt", L"2"}, {L"A.txt", L"10"}, {L"c.txt", L"1"}}) {
        const int item = lv.Add(name);
        lv.SetText(item, 2, size);
    }
    EXPECT_EQ(lv.ColumnCount(), 2);
    EXPECT_EQ(lv.Count(), 3);
    EXPECT_EQ(lv.Text(2, 2), L"10");
    lv.Sort(1, false);
    EXPECT_EQ(lv.Text(1), L"c.txt");
    EXPECT_EQ(lv.Text(3), L"A.txt");
    NMLISTVIEW click{};
    click.hdr = {lv.hwnd(), 0, LVN_COLUMNCLICK};
    click.iSubItem = 1;
    SendMessageW(form.hwnd(), WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&click));
    EXPECT_EQ(form.log.back(), L"Column2");
}

TEST_F(FormTest, FilesDroppedOnTheListArrive) {
    const std::vector<std::wstring> files{L"C:\\a.txt", L"C:\\Ordner\\b ä.doc"};
    SendMessageW(form.Ctl<ListView>(L"Liste").hwnd(), WM_DROPFILES, reinterpret_cast<WPARAM>(MakeDrop(files)), 0);
    EXPECT_EQ(form.dropped, files);
}

TEST_F(FormTest, DropPointIsTheCursorInTheControl) {
    const ListView liste = form.Ctl<ListView>(L"Liste");
    POINT pt{30, 10};
    ClientToScreen(liste.hwnd(), &pt);
    SetCursorPos(pt.x, pt.y);
    form.On(L"Liste", Event::OLEDragDrop, &TestForm::Liste_DropAt);
    SendMessageW(liste.hwnd(), WM_DROPFILES, reinterpret_cast<WPARAM>(MakeDrop({L"C:\\a"})), 0);
    EXPECT_NEAR(form.dropX, 30 * form.TwipsPerPixelX(), 1);
    EXPECT_NEAR(form.dropY, 10 * form.TwipsPerPixelY(), 1);
}

TEST_F(FormTest, OwnerDataListAsksForItsTexts) {
    const ListView list = form.Ctl<ListView>(L"Virtual");
    list.AddColumn(L"A", 1000);
    list.AddColumn(L"B", 1000);
    list.SetItemSource([](int item, int column) { return std::to_wstring(item) + L"/" + std::to_wstring(column); });
    list.SetItemCount(50000);
    EXPECT_EQ(list.Count(), 50000);
    EXPECT_EQ(list.Text(49999, 2), L"49999/2");
    list.SetItemCount(3);
    EXPECT_EQ(list.Count(), 3);
    EXPECT_EQ(list.Text(1, 1), L"1/1");
}

TEST_F(FormTest, ToolTipsSetAtRunTime) {
    const CheckBox check = form.Ctl<CheckBox>(L"Check1");
    EXPECT_EQ(check.ToolTip(), L"Tipp");
    check.SetToolTip(L"");
    EXPECT_EQ(check.ToolTip(), L"");
    const Button btn = form.Ctl<Button>(L"Btn", 0);
    btn.SetToolTip(L"Startet");
    EXPECT_EQ(btn.ToolTip(), L"Startet");
    const auto status = form.Ctl<StatusBar>(L"Status");
    status.SetPanels({2000, -1});
    status.SetPanelToolTip(2, L"Hinweise");
    EXPECT_EQ(status.PanelToolTip(2), L"Hinweise");
}

// A control whose window the system refuses: the form throws and is not left half made.
TEST(FormCreation, AControlWindowThatCannotBeMadeThrowsAndLeavesNoForm) {
    const HHOOK refuseSliders = SetWindowsHookExW(
        WH_CBT,
        [](int code, WPARAM wp, LPARAM lp) -> LRESULT {
            wchar_t cls[64] = {};
            if (code == HCBT_CREATEWND && GetClassNameW(reinterpret_cast<HWND>(wp), cls, 64) &&
                lstrcmpiW(cls, TRACKBAR_CLASSW) == 0)
                return 1;
            return CallNextHookEx(nullptr, code, wp, lp);
        },
        nullptr, GetCurrentThreadId());
    ASSERT_TRUE(refuseSliders);
    TestForm form;
    EXPECT_THROW(form.Load(), std::runtime_error);
    UnhookWindowsHookEx(refuseSliders);
    EXPECT_FALSE(form.Loaded());
    EXPECT_TRUE(form.log.empty());
    form.Show();  // the next load makes it whole
    EXPECT_TRUE(form.Ctl<Slider>(L"Slider1").hwnd());
    EXPECT_EQ(form.log, std::vector<std::wstring>{L"Load"});
}

// A kind that the table of kinds lacks is a fault of the kit, not a control without a window.
TEST(FormCreation, AKindWithoutARowThrowsAndLeavesNoForm) {
    const ControlLayout controls[] = {
        {.name = L"Box", .kind = Kind::TextBox, .width = 1200, .height = 315},
        {.name = L"Fremd", .kind = static_cast<Kind>(99), .width = 1200, .height = 315},
    };
    const FormLayout layout{.caption = L"Fremd", .width = 3000, .height = 2000, .style = 0, .controls = controls};
    Form form(layout);
    EXPECT_THROW(form.Load(), std::logic_error);
    EXPECT_FALSE(form.Loaded());
}

TEST_F(FormTest, TimerFiresThroughTheMessageLoop) {
    form.Ctl<Timer>(L"Timer1").SetEnabled(true);
    EXPECT_TRUE(testkit::PumpUntil([&] { return form.log.back() == L"Tick"; }, std::chrono::seconds(5)));
    EXPECT_FALSE(form.Ctl<Timer>(L"Timer1").Enabled());
}

TEST_F(FormTest, PopupMenuAndStatusPanels) {
    testkit::PopupScript popups;
    popups.Then(L"mnuAction", 1);
    form.PopupMenu(L"mnuPopup", L"mnuCancel");
    EXPECT_EQ(popups.Opened(), std::vector<std::wstring>{L"mnuPopup/mnuCancel"});
    EXPECT_EQ(form.log.back(), L"Menu1");
    EXPECT_EQ(form.Menu(L"mnuAction", 1).Caption(), L"&Löschen");

    const auto status = form.Ctl<StatusBar>(L"Status");
    status.SetPanels({2000, -1});
    status.SetPanelText(2, L"0 von 0 Dateien markiert");
    EXPECT_EQ(status.PanelText(2), L"0 von 0 Dateien markiert");
}

TEST_F(FormTest, CloseBoxAsksQueryUnloadAndUnloads) {
    SendMessageW(form.hwnd(), WM_CLOSE, 0, 0);
    EXPECT_FALSE(form.Loaded());
    form.Show();  // loads anew
    EXPECT_EQ(std::count(form.log.begin(), form.log.end(), L"Load"), 2);
}

TEST(MsgBox, ResponderSeesTextTitleAndStyle) {
    testkit::MsgBoxScript script;
    script.Then(vbNo).Then(vbOK);
    SetAppTitle(L"Pilko 1.3");
    EXPECT_EQ(MsgBox(L"Zeile 1\rZeile 2", vbYesNo | vbQuestion | vbDefaultButton2), vbNo);
    EXPECT_EQ(MsgBox(L"Fertig", vbInformation, L"Titel"), vbOK);
    ASSERT_EQ(script.Calls().size(), 2u);
    EXPECT_EQ(script.Calls()[0].prompt, L"Zeile 1\rZeile 2");
    EXPECT_EQ(script.Calls()[0].style, 4 + 32 + 256);
    EXPECT_EQ(script.Calls()[0].title, L"Pilko 1.3");
    EXPECT_EQ(script.Calls()[1].title, L"Titel");
}

TEST(Settings, StoredPerUserUnderTheApplicationKey) {
    SaveSetting(L"Testbereich", L"Wert", L"42 Größe");
    EXPECT_EQ(GetSetting(L"Testbereich", L"Wert", L"x"), L"42 Größe");
    EXPECT_EQ(GetSetting(L"Testbereich", L"Fehlt", L"vorgabe"), L"vorgabe");
    HKEY key;
    ASSERT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, L"Software\\Brisko Falmer's Pandrel\\Testbereich", 0, KEY_READ, &key),
              ERROR_SUCCESS);
    RegCloseKey(key);
    DeleteSetting(L"Testbereich");
    EXPECT_EQ(GetSetting(L"Testbereich", L"Wert", L"weg"), L"weg");
}

TEST_F(FormTest, ActivationGivesTheFocusToAControlNotToTheWindow) {
    EXPECT_EQ(GetFocus(), form.Ctl<Button>(L"Btn", 0).hwnd());  // the first in tab order
    // Another window comes to the front and goes again: the control that had the focus gets it back.
    const HWND edit = form.Ctl<TextBox>(L"Text1").hwnd();
    SetFocus(edit);
    HWND other =
        CreateWindowExW(0, L"STATIC", L"", WS_POPUP | WS_VISIBLE, 0, 0, 20, 20, nullptr, nullptr, nullptr, nullptr);
    SetActiveWindow(other);
    EXPECT_NE(GetFocus(), edit);
    SetActiveWindow(form.hwnd());
    EXPECT_EQ(GetFocus(), edit);
    DestroyWindow(other);
}

// A hidden window made the foreground one (for a tray icon's menu) is already active when it is
// shown: it gets the focus all the same, as an activation would give it.
TEST_F(FormTest, AWindowShownWhileItIsActiveGivesTheFocusToAControl) {
    const HWND edit = form.Ctl<TextBox>(L"Text1").hwnd();
    for (const bool activate : {false, true}) {
        SCOPED_TRACE(activate ? "Activate" : "Show");
        SetFocus(edit);
        form.Hide();
        form.TakeForeground();
        ASSERT_EQ(GetActiveWindow(), form.hwnd());
        EXPECT_FALSE(IsChild(form.hwnd(), GetFocus()));
        if (activate)
            form.Activate();
        else
            form.Show();
        EXPECT_EQ(GetFocus(), edit);
    }
}
