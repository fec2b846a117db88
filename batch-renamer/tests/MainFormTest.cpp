#include "batch-renamer/tests/MainFormDriver.h"
#include "platform/testing/TempFolder.h"
#include "platform/testing/TestSupport.h"
#include "platform/testing/TextFit.h"
#include "toolbox/shell/HelpForm.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <commctrl.h>

#include <algorithm>
#include <vector>

using namespace pilko;
using pilko::testing_support::MainFormDriver;
using platform::ComboBox;
using platform::TextBox;
using platform::testkit::TempFolder;

TEST(MainFormTest, StartState) {
    MainFormDriver w;
    EXPECT_EQ(w.form.Caption(), L"Pilko 1.3");
    EXPECT_EQ(w.form.Ctl<TextBox>(L"Maske").Text(), L"[Name][Typ]");
    EXPECT_EQ(w.form.Ctl<TextBox>(L"Zahl").Text(), L"1");
    EXPECT_EQ(w.form.Ctl<TextBox>(L"Schrittweite").Text(), L"1");
    const auto caseBox = w.form.Ctl<ComboBox>(L"Schreibweise");
    EXPECT_EQ(caseBox.List(caseBox.ListIndex()), L"beibehalten");
    EXPECT_EQ(caseBox.ListCount(), 4);
    const auto padBox = w.form.Ctl<ComboBox>(L"Vornullenzeichen");
    EXPECT_EQ(padBox.List(padBox.ListIndex()), L"keine");
    const auto digits = w.form.Ctl<ComboBox>(L"StellenAnzahl");
    EXPECT_EQ(digits.List(digits.ListIndex()), L"1");
    EXPECT_EQ(digits.List(digits.ListCount() - 1), L"12");
    EXPECT_EQ(w.form.Ctl<platform::CheckBox>(L"ToolTipCheck").Value(), 1);
    EXPECT_EQ(w.Liste().Count(), 0);
    EXPECT_EQ(w.Liste().ColumnCount(), 11);
    EXPECT_EQ(w.Liste().ColumnText(4), L"Größe");
    EXPECT_EQ(w.Panel(1), L"0 von 0 Dateien markiert");
    EXPECT_FALSE(w.Btn(kBtnRename).Enabled());
    EXPECT_FALSE(w.Btn(kBtnMoveDown).Enabled());
    EXPECT_FALSE(w.Btn(kBtnMoveUp).Enabled());
    EXPECT_EQ(w.Btn(kBtnRename).Text(), L"&Umtaufen!");
    EXPECT_EQ(w.Btn(kBtnClearList).Text(), L"Liste l&öschen");
}

TEST(MainFormTest, FramesSitWhereTheDesignPutsThem) {
    MainFormDriver w;
    EXPECT_EQ(w.form.ScaleWidth(), 8850);
    EXPECT_EQ(w.form.ScaleHeight(), 5970);
    EXPECT_EQ(w.form.Ctl<platform::Control>(L"ListFrame").Height(), 3315);
    struct Frame {
        const wchar_t* name;
        float left, width;
    };
    const Frame frames[] = {
        {L"CounterFrame", 60, 1935},
        {L"CaseFrame", 2055, 2235},
        {L"MaskFrame", 4350, 4335},
    };
    for (const Frame& f : frames) {
        const auto c = w.form.Ctl<platform::Control>(f.name);
        SCOPED_TRACE(testing::PrintToString(std::wstring(f.name)));
        EXPECT_EQ(c.Top(), 3420);
        EXPECT_EQ(c.Left(), f.left);
        EXPECT_EQ(c.Width(), f.width);
    }
    // The mask frame's rows stay inside it.
    const float maskWidth = w.form.Ctl<platform::Control>(L"MaskFrame").Width();
    for (const platform::Control c : {w.form.Ctl<platform::Control>(L"Maske"), w.form.Ctl<platform::Control>(L"Bar"),
                                      platform::Control(w.Btn(kBtnClearMask)), platform::Control(w.Btn(kBtnEnd))})
        EXPECT_LT(c.Left() + c.Width(), maskWidth) << testing::PrintToString(c.Name());
}

TEST(MainFormTest, EveryTextFitsItsControl) {
    MainFormDriver w;
    w.form.Show();
    w.form.Ctl<platform::StatusBar>(L"Status").SetPanelText(1, L"5000 von 5000 Dateien markiert");
    EXPECT_THAT(platform::testkit::CutTexts(w.form.hwnd()), testing::IsEmpty());
    // The date column holds a whole date and time.
    const auto liste = w.Liste();
    const std::wstring stamp = L"30.08.2008 20:08:08";
    const int needed =
        static_cast<int>(SendMessageW(liste.hwnd(), LVM_GETSTRINGWIDTHW, 0, reinterpret_cast<LPARAM>(stamp.c_str())));
    EXPECT_GE(static_cast<int>(SendMessageW(liste.hwnd(), LVM_GETCOLUMNWIDTH, kColModified, 0)), needed + 12);
}

TEST(MainFormTest, MaskButtonsInsertAtTheCaret) {
    MainFormDriver w;
    const auto mask = w.form.Ctl<TextBox>(L"Maske");
    w.SetText(L"Maske", L"Foto_");
    mask.SetSel(5, 0);
    w.Btn(kBtnInsertCounter).Press();
    EXPECT_EQ(mask.Text(), L"Foto_[ZAHL]");
    EXPECT_EQ(mask.SelStart(), 11);
    w.SetText(L"Maske", L"Foto_");
    mask.SetSel(5, 0);
    w.Btn(kBtnInsertBrackets).Press();
    EXPECT_EQ(mask.Text(), L"Foto_[]");
    EXPECT_EQ(mask.SelStart(), 6);
    mask.SetSel(0, 4);  // "Foto" selected
    w.Btn(kBtnInsertName).Press();
    EXPECT_EQ(mask.Text(), L"[NAME]_[]");
    w.Btn(kBtnClearMask).Press();
    EXPECT_EQ(mask.Text(), L"");
}

TEST(MainFormTest, KeysLeaveTheMaskAsTheUserLeftIt) {
    using platform::testkit::KeyFocus;
    using platform::testkit::PressKey;
    MainFormDriver w;
    w.form.Show();
    const auto mask = w.form.Ctl<TextBox>(L"Maske"), replace = w.form.Ctl<TextBox>(L"ErsetzeText");
    w.SetText(L"Maske", L"Foto_");
    w.SetText(L"ErsetzeText", L"alt");
    mask.SetFocus();
    mask.SetSel(5, 0);
    // Out and back by Tab: the replace box selects its text, the mask keeps its caret, and the
    // token goes there.
    PressKey(VK_TAB, platform::vbShiftMask);
    ASSERT_EQ(KeyFocus(), replace.hwnd());
    EXPECT_EQ(replace.SelLength(), 3);
    PressKey(VK_TAB);
    ASSERT_EQ(KeyFocus(), mask.hwnd());
    EXPECT_EQ(mask.SelStart(), 5);
    EXPECT_EQ(mask.SelLength(), 0);
    PressKey('Z', platform::vbAltMask);
    EXPECT_EQ(mask.Text(), L"Foto_[ZAHL]");
    // Space presses the focused button or ticks the box, never the button "[ &  ]".
    SetFocus(w.Btn(kBtnInsertType).hwnd());
    PressKey(VK_SPACE);
    EXPECT_EQ(mask.Text(), L"Foto_[ZAHL][TYP]");
    const auto tips = w.form.Ctl<platform::CheckBox>(L"ToolTipCheck");
    SetFocus(tips.hwnd());
    PressKey(VK_SPACE);
    EXPECT_EQ(tips.Value(), 0);
    EXPECT_EQ(mask.Text(), L"Foto_[ZAHL][TYP]");
}

TEST(MainFormTest, TheMaskClearButtonShowsASmallPictureBesideItsCaption) {
    MainFormDriver w;
    w.form.Show();
    const HWND button = w.Btn(kBtnClearMask).hwnd();
    EXPECT_EQ(w.Btn(kBtnClearMask).Text(), L"&Löschen");
    EXPECT_TRUE(GetWindowLongW(button, GWL_STYLE) & BS_BITMAP);
    const auto picture = reinterpret_cast<HBITMAP>(SendMessageW(button, BM_GETIMAGE, IMAGE_BITMAP, 0));
    ASSERT_NE(picture, nullptr);

    // The picture fits inside the button and holds the red cross and the caption.
    BITMAP facts{};
    ASSERT_TRUE(GetObjectW(picture, sizeof facts, &facts));
    RECT client;
    GetClientRect(button, &client);
    EXPECT_LE(facts.bmWidth, client.right);
    EXPECT_LE(facts.bmHeight, client.bottom);
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = facts.bmWidth;
    info.bmiHeader.biHeight = -facts.bmHeight;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    std::vector<RGBQUAD> pixels(static_cast<size_t>(facts.bmWidth) * facts.bmHeight);
    HDC screen = GetDC(nullptr);
    ASSERT_EQ(GetDIBits(screen, picture, 0, facts.bmHeight, pixels.data(), &info, DIB_RGB_COLORS), facts.bmHeight);
    ReleaseDC(nullptr, screen);
    auto count = [&](COLORREF colour) {
        return std::count_if(pixels.begin(), pixels.end(),
                             [&](RGBQUAD p) { return RGB(p.rgbRed, p.rgbGreen, p.rgbBlue) == colour; });
    };
    EXPECT_GT(count(RGB(192, 0, 0)), 20);
    EXPECT_GT(count(GetSysColor(COLOR_BTNTEXT)), 20);

    // Its access key still presses it.
    const auto mask = w.form.Ctl<TextBox>(L"Maske");
    MSG altL{};
    altL.hwnd = mask.hwnd();
    altL.message = WM_SYSCHAR;
    altL.wParam = L'l';
    altL.lParam = 1 << 29;
    EXPECT_TRUE(IsDialogMessageW(w.form.hwnd(), &altL));
    EXPECT_EQ(mask.Text(), L"");
}

TEST(MainFormTest, CounterBoxesTakeDigitsOnly) {
    MainFormDriver w;
    const auto zahl = w.form.Ctl<TextBox>(L"Zahl");
    w.SetText(L"Zahl", L"");
    for (wchar_t c : std::wstring(L"4a2-\b7")) SendMessageW(zahl.hwnd(), WM_CHAR, c, 0);
    EXPECT_EQ(zahl.Text(), L"47");
    // Entering a box selects its whole text, so typing replaces it.
    const auto search = w.form.Ctl<TextBox>(L"SucheText");
    w.SetText(L"SucheText", L"alt");
    search.SetSel(1, 0);
    w.form.Fire(L"SucheText", platform::Event::GotFocus);
    EXPECT_EQ(search.SelStart(), 0);
    EXPECT_EQ(search.SelLength(), 3);
}

TEST(MainFormTest, ToolTipsSwitchOffAndOn) {
    MainFormDriver w;
    const auto check = w.form.Ctl<platform::CheckBox>(L"ToolTipCheck");
    // The form's tool-tip window is the one with the most tools (the status bar has its own).
    HWND tips = nullptr;
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND h, LPARAM lp) {
            wchar_t cls[64];
            GetClassNameW(h, cls, 64);
            auto* best = reinterpret_cast<HWND*>(lp);
            if (std::wstring(cls) == TOOLTIPS_CLASSW &&
                (!*best || SendMessageW(h, TTM_GETTOOLCOUNT, 0, 0) > SendMessageW(*best, TTM_GETTOOLCOUNT, 0, 0)))
                *best = h;
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&tips));
    ASSERT_NE(tips, nullptr);
    EXPECT_GE(SendMessageW(tips, TTM_GETTOOLCOUNT, 0, 0), 20);
    const auto status = w.form.Ctl<platform::StatusBar>(L"Status");
    EXPECT_EQ(status.PanelToolTip(1), L"Anzahl der Dateien in der Liste");
    check.SetValue(0);
    EXPECT_EQ(status.PanelToolTip(2), L"");
    check.SetValue(1);
    EXPECT_EQ(status.PanelToolTip(2), L"Programmstatus und Hinweise für den Anwender");
}

TEST(MainFormTest, DropNamesAndChecks) {
    TempFolder dir;
    const std::wstring a = dir.Add(L"b.txt"), b = dir.Add(L"a.doc", std::string(1536, 'x'));
    dir.AddFolder(L"sub");
    MainFormDriver w;
    w.Drop({a, b, dir.Path() + L"sub", dir.Path() + L"missing.txt"});
    EXPECT_EQ(w.Column(1), (std::vector<std::wstring>{L"a.doc", L"b.txt"}));
    EXPECT_EQ(w.Column(2), (std::vector<std::wstring>{L"a.doc", L"b.txt"}));
    EXPECT_EQ(w.Column(3), (std::vector<std::wstring>{dir.Path(), dir.Path()}));
    EXPECT_EQ(w.Column(4), (std::vector<std::wstring>{L"1,5 KB", L"1 Byte"}));
    EXPECT_EQ(w.Column(10), (std::vector<std::wstring>{b, a}));
    EXPECT_EQ(w.Panel(1), L"2 von 2 Dateien markiert");
    EXPECT_TRUE(w.Btn(kBtnRename).Enabled());
    EXPECT_EQ(w.Panel(2), L"Zum Umbenennen der Dateien klicken Sie jetzt die Schaltfläche 'Umtaufen!'.");

    // A wrong mask: "< ? >" and the parser's message; the button is off at once.
    w.SetText(L"Maske", L"[0]");
    EXPECT_FALSE(w.Btn(kBtnRename).Enabled());
    w.RunDelayedCheck();
    EXPECT_EQ(w.Column(2), (std::vector<std::wstring>{L"< ? >", L"< ? >"}));
    EXPECT_EQ(w.Panel(2), L"Fehler: Null ist als Bereichsbeginn nicht zulässig.");

    w.SetText(L"Maske", L"x");
    w.RunDelayedCheck();
    EXPECT_EQ(w.Panel(2), L"Fehler: Die neuen Dateinamen sind nicht alle eindeutig - überprüfen Sie die Maske!");

    // Counter with leading zeros, case mode and sorting by size.
    w.SetText(L"Maske", L"Bild[ZAHL][Typ]");
    w.RunDelayedCheck();
    w.form.Ctl<ComboBox>(L"Schreibweise").SetListIndex(1);
    w.form.Ctl<ComboBox>(L"Vornullenzeichen").SetListIndex(1);
    w.form.Ctl<ComboBox>(L"StellenAnzahl").SetListIndex(2);  // three digits
    EXPECT_EQ(w.Column(2), (std::vector<std::wstring>{L"BILD001.DOC", L"BILD002.TXT"}));
    w.form.Fire(L"Liste", platform::Event::ColumnClick, {.number = 4});
    EXPECT_EQ(w.Column(1), (std::vector<std::wstring>{L"b.txt", L"a.doc"}));
    EXPECT_EQ(w.Column(2), (std::vector<std::wstring>{L"BILD1.TXT", L"BILD2.DOC"}));  // back to the smallest count
}

TEST(MainFormTest, SortsNamesAsTheSystemDoes) {
    TempFolder dir;
    MainFormDriver w;
    w.Drop({dir.Add(L"Zebra.txt"), dir.Add(L"\u00C4pfel.txt"), dir.Add(L"birne.txt")});
    EXPECT_EQ(w.Column(1), (std::vector<std::wstring>{L"\u00C4pfel.txt", L"birne.txt", L"Zebra.txt"}));
}

TEST(MainFormTest, AnyChangeOfTheMarksDisablesRenameUntilChecked) {
    TempFolder dir;
    MainFormDriver w;
    w.Drop({dir.Add(L"a.txt"), dir.Add(L"b.txt"), dir.Add(L"c.txt")});
    ASSERT_TRUE(w.Btn(kBtnRename).Enabled());
    // as the keyboard or a mouse drag changes the selection, without a click
    w.Liste().SetSelected(2, false);
    EXPECT_FALSE(w.Btn(kBtnRename).Enabled());
    w.RunDelayedCheck();
    EXPECT_TRUE(w.Btn(kBtnRename).Enabled());
    EXPECT_EQ(w.Panel(1), L"2 von 3 Dateien markiert");
    EXPECT_TRUE(w.Btn(kBtnMoveUp).Enabled() == false && w.Btn(kBtnMoveDown).Enabled() == false);

    w.Btn(kBtnMarkNone).Press();
    w.Liste().SetSelected(2, true);
    w.RunDelayedCheck();
    EXPECT_TRUE(w.Btn(kBtnMoveUp).Enabled() && w.Btn(kBtnMoveDown).Enabled());
    w.Btn(kBtnMoveUp).Press();
    EXPECT_EQ(w.Column(1), (std::vector<std::wstring>{L"b.txt", L"a.txt", L"c.txt"}));
    EXPECT_EQ(w.Column(2)[0], L"< ? >");
    EXPECT_FALSE(w.Btn(kBtnRename).Enabled());
    w.RunDelayedCheck();
    EXPECT_FALSE(w.Btn(kBtnMoveUp).Enabled());

    w.Btn(kBtnClearList).Press();
    EXPECT_EQ(w.Liste().Count(), 0);
    EXPECT_EQ(w.Panel(1), L"0 von 0 Dateien markiert");
    EXPECT_FALSE(w.Btn(kBtnRename).Enabled());
}

TEST(MainFormTest, HelpWindowRunsTheAboutBox) {
    MainFormDriver w;
    platform::testkit::MsgBoxScript boxes;
    boxes.Then(platform::vbOK).Then(platform::vbOK);
    w.Btn(kBtnHelp).Press();
    ASSERT_NE(w.form.Help(), nullptr);
    EXPECT_TRUE(w.form.Help()->Visible());
    w.form.Help()->Fire(L"Command1", platform::Event::Click, {.index = 1});
    w.form.Help()->Fire(L"Command1", platform::Event::Click, {.index = 1});
    ASSERT_EQ(boxes.Calls().size(), 2u);
    EXPECT_EQ(boxes.Calls()[0].title, L"Pilko 1.3");
    EXPECT_EQ(boxes.Calls()[0].style, platform::vbInformation);
    EXPECT_EQ(boxes.Calls()[0].prompt,
              L"Pilko 1.3 - ein Tool zum kinderleichten 'Umtaufen'\r"
              L"unzähliger Dateien unter Windows 9x und NT 4.0.\r\r"
              L"Copyright © 1996 - 1998 Brisko Falmer\r\r"
              L"'Verbesserungsvorschläge und konstruktive\rKritik sind mir immer willkommen!'\r\r"
              L"E-Mail: brisko.falmer@example.invalid\r\rWeb: www.example.invalid/pandrel/");
    EXPECT_TRUE(w.form.Help()->Visible());
    w.form.Help()->Unload();
}

TEST(MainFormTest, TheSharedAccessKeyOnlyMovesTheFocusAndRenamesNothing) {
    TempFolder dir;
    const std::wstring a = dir.Add(L"a.txt"), b = dir.Add(L"b.txt");
    MainFormDriver w;
    w.form.Show();
    w.Drop({a, b});
    w.SetText(L"Maske", L"Bild[ZAHL][Typ]");
    w.RunDelayedCheck();
    ASSERT_TRUE(w.Btn(kBtnRename).Enabled());
    const HWND invert = w.Btn(3).hwnd(), rename = w.Btn(kBtnRename).hwnd();
    SetFocus(w.form.Ctl<TextBox>(L"Maske").hwnd());
    std::vector<HWND> reached;
    for (int i = 0; i < 3; ++i) {
        platform::testkit::PressKey('U', platform::vbAltMask);
        reached.push_back(platform::testkit::KeyFocus());
    }
    EXPECT_EQ(reached, (std::vector<HWND>{rename, invert, rename}));
    EXPECT_EQ(GetFileAttributesW(a.c_str()) != INVALID_FILE_ATTRIBUTES, true);
    EXPECT_EQ(GetFileAttributesW(b.c_str()) != INVALID_FILE_ATTRIBUTES, true);
    EXPECT_EQ(w.Panel(1), L"2 von 2 Dateien markiert");
}

TEST(MainFormTest, AfterARenameBySpaceTheKeysStillReachTheControls) {
    using platform::testkit::PressKey;
    TempFolder dir;
    MainFormDriver w;
    w.form.Show();
    w.Drop({dir.Add(L"a.txt"), dir.Add(L"b.txt")});
    w.SetText(L"Maske", L"[Name]_1[Typ]");
    w.RunDelayedCheck();
    ASSERT_TRUE(w.Btn(kBtnRename).Enabled());
    SetFocus(w.Btn(kBtnRename).hwnd());
    PressKey(VK_SPACE);
    EXPECT_EQ(dir.Names(), (std::set<std::wstring>{L"a_1.txt", L"b_1.txt"}));
    ASSERT_FALSE(w.Btn(kBtnRename).Enabled());
    // The focus went on to the next button, and Tab moves it as ever.
    EXPECT_EQ(GetFocus(), w.Btn(kBtnEnd).hwnd());
    PressKey(VK_TAB);
    EXPECT_EQ(GetFocus(), w.form.Ctl<platform::CheckBox>(L"ToolTipCheck").hwnd());
    // Back to the mask by Shift+Tab: "l" is typed there, not taken for "&Löschen".
    const auto mask = w.form.Ctl<TextBox>(L"Maske");
    for (int i = 0; i < 12 && GetFocus() != mask.hwnd(); ++i) PressKey(VK_TAB, platform::vbShiftMask);
    ASSERT_EQ(GetFocus(), mask.hwnd());
    PressKey('L');
    EXPECT_EQ(mask.Text(), L"l[Name]_1[Typ]");
    EXPECT_TRUE(w.form.Loaded());
}
