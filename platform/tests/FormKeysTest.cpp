// The keyboard of a form, typed through the message loop: Tab and Shift+Tab along the controls
// the user can see, Escape in multi-line boxes, access keys, arrows and the slider's keys.
#include "platform/forms/Form.h"
#include "platform/testing/TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cwchar>
#include <string>
#include <vector>

using namespace platform;
using testkit::PressKey;

namespace {

constexpr unsigned kBox = Style::MultiLine | Style::VScroll;

// A multi-line box and a rich-text box in each kind of container: the form, a frame, a picture
// box and a tab page; a second page lies covered under the first.
// clang-format off
const ControlLayout kControls[] = {
    {.name = L"LblName", .kind = Kind::Label, .caption = L"&Name:", .left = 120, .top = 150, .width = 900,
     .height = 255},
    {.name = L"Name", .kind = Kind::TextBox, .left = 1080, .top = 120, .width = 1800, .height = 315},
    {.name = L"Los", .kind = Kind::Button, .caption = L"&Umtaufen!", .left = 3000, .top = 120, .width = 1200,
     .height = 375},
    {.name = L"Ab", .kind = Kind::Button, .caption = L"&Abbrechen", .left = 4320, .top = 120, .width = 1200,
     .height = 375, .style = Style::Cancel},
    {.name = L"Andere", .kind = Kind::Button, .caption = L"&Andere", .left = 5640, .top = 120, .width = 1200,
     .height = 375},
    {.name = L"Modus", .kind = Kind::Frame, .caption = L"&Modus", .left = 120, .top = 600, .width = 3000,
     .height = 1300},
    {.name = L"Opt", .kind = Kind::OptionButton, .index = 0, .caption = L"&Datum", .left = 120, .top = 240,
     .width = 1500, .height = 255, .container = L"Modus"},
    {.name = L"Opt", .kind = Kind::OptionButton, .index = 1, .caption = L"&Inhalt", .left = 120, .top = 540,
     .width = 1500, .height = 255, .container = L"Modus"},
    {.name = L"Tipps", .kind = Kind::CheckBox, .caption = L"&ToolTips anzeigen", .left = 120, .top = 840, .width = 2000,
     .height = 255, .container = L"Modus"},
    {.name = L"Einst", .kind = Kind::Frame, .caption = L"Einstellungen", .left = 3240, .top = 600, .width = 3000,
     .height = 1300},
    {.name = L"NotesFr", .kind = Kind::TextBox, .left = 120, .top = 240, .width = 1300, .height = 900, .style = kBox,
     .container = L"Einst"},
    {.name = L"RichFr", .kind = Kind::RichText, .left = 1500, .top = 240, .width = 1300, .height = 900,
     .container = L"Einst"},
    {.name = L"Notes", .kind = Kind::TextBox, .left = 120, .top = 2040, .width = 1400, .height = 900, .style = kBox},
    {.name = L"RichF", .kind = Kind::RichText, .left = 1640, .top = 2040, .width = 1400, .height = 900},
    {.name = L"Pic", .kind = Kind::PictureBox, .left = 3240, .top = 2040, .width = 3000, .height = 1100},
    {.name = L"NotesP", .kind = Kind::TextBox, .left = 60, .top = 60, .width = 1300, .height = 900, .style = kBox,
     .container = L"Pic"},
    {.name = L"RichP", .kind = Kind::RichText, .left = 1500, .top = 60, .width = 1300, .height = 900,
     .style = Style::ReadOnly, .container = L"Pic"},
    {.name = L"Tabs", .kind = Kind::TabStrip, .caption = L"Eins|Zwei", .left = 120, .top = 3300, .width = 6000,
     .height = 2000},
    {.name = L"Page", .kind = Kind::PictureBox, .index = 0, .left = 240, .top = 3700, .width = 5760, .height = 1500,
     .style = Style::NoBorder},
    {.name = L"Page", .kind = Kind::PictureBox, .index = 1, .left = 240, .top = 3700, .width = 5760, .height = 1500,
     .style = Style::NoBorder},
    {.name = L"NotesT", .kind = Kind::TextBox, .left = 60, .top = 60, .width = 1500, .height = 900, .style = kBox,
     .container = L"Page", .containerIndex = 0},
    {.name = L"RichT", .kind = Kind::RichText, .left = 1700, .top = 60, .width = 1500, .height = 900,
     .container = L"Page", .containerIndex = 0},
    {.name = L"Hidden", .kind = Kind::TextBox, .left = 60, .top = 60, .width = 1500, .height = 315,
     .container = L"Page", .containerIndex = 1},
    {.name = L"HiddenList", .kind = Kind::ListBox, .left = 1700, .top = 60, .width = 1500, .height = 900,
     .container = L"Page", .containerIndex = 1},
    {.name = L"Versteckt", .kind = Kind::CheckBox, .caption = L"&Versteckt", .left = 3300, .top = 60, .width = 1500,
     .height = 255, .container = L"Page", .containerIndex = 1},
    {.name = L"Zoom", .kind = Kind::Slider, .left = 6360, .top = 600, .width = 2400, .height = 420, .value = 200},
};
// clang-format on
const FormLayout kLayout{
    .caption = L"Tastatur", .width = 9000, .height = 5500, .style = FormStyle::FixedSingle, .controls = kControls};

// The boxes and the container each one sits in (the form for those on the form).
const struct {
    const wchar_t* box;
    const wchar_t* container;
    int containerIndex;
} kBoxes[] = {
    {L"Notes", nullptr, -1}, {L"RichF", nullptr, -1}, {L"NotesFr", L"Einst", -1}, {L"RichFr", L"Einst", -1},
    {L"NotesP", L"Pic", -1}, {L"RichP", L"Pic", -1},  {L"NotesT", L"Page", 0},    {L"RichT", L"Page", 0},
};

class KeysForm : public Form {
public:
    KeysForm() : Form(kLayout) {
        On(L"Los", Event::Click, &KeysForm::Los_Click);
        On(L"Ab", Event::Click, &KeysForm::Ab_Click);
        On(L"Andere", Event::Click, &KeysForm::Andere_Click);
        On(L"Zoom", Event::Scroll, &KeysForm::Zoom_Scroll);
    }
    std::vector<std::wstring> log;

    // The name of the control with the focus.
    std::wstring Focused() const {
        for (const ControlLayout& row : kControls)
            if (row.kind != Kind::Timer && Ref(row.name, row.index).hwnd() == platform::testkit::KeyFocus())
                return row.name;
        return L"?";
    }

private:
    void Los_Click() { log.push_back(L"Los"); }
    void Ab_Click() { log.push_back(L"Ab"); }
    void Andere_Click() { log.push_back(L"Andere"); }
    void Zoom_Scroll() { log.push_back(L"Scroll" + std::to_wstring(Ctl<Slider>(L"Zoom").Value())); }
};

class FormKeysTest : public ::testing::Test {
protected:
    void SetUp() override {
        form.Show();
        form.Ctl<Control>(L"Name").SetFocus();
    }
    void Focus(const wchar_t* name) { SetFocus(form.Ref(name).hwnd()); }
    HWND ContainerOf(const wchar_t* container, int index) const {
        return container ? form.Ref(container, index).hwnd() : form.hwnd();
    }
    KeysForm form;
};

}  // namespace

TEST_F(FormKeysTest, TabWalksTheControlsInSightAndLeavesEveryBox) {
    const std::vector<std::wstring> order{L"Name",    L"Los",    L"Ab",    L"Andere", L"Opt",    L"Tipps",
                                          L"NotesFr", L"RichFr", L"Notes", L"RichF",  L"NotesP", L"RichP",
                                          L"Tabs",    L"NotesT", L"RichT", L"Zoom",   L"Name"};
    std::vector<std::wstring> forward{form.Focused()};
    for (size_t i = 1; i < order.size(); ++i) {
        PressKey(VK_TAB);
        forward.push_back(form.Focused());
    }
    EXPECT_EQ(forward, order);
    std::vector<std::wstring> backward{form.Focused()};
    for (size_t i = 1; i < order.size(); ++i) {
        PressKey(VK_TAB, vbShiftMask);
        backward.push_back(form.Focused());
    }
    EXPECT_EQ(backward, std::vector<std::wstring>(order.rbegin(), order.rend()));
    // Tab moves on and leaves the text as it was, no tab character typed into it.
    for (const auto& b : kBoxes) {
        if (std::wstring(b.box) == L"RichP") continue;  // read-only
        form.Ctl<Control>(b.box).SetText(L"x");
        Focus(b.box);
        PressKey(VK_TAB);
        EXPECT_NE(form.Focused(), b.box);
        EXPECT_EQ(form.Ctl<Control>(b.box).Text(), L"x") << b.box;
    }
}

TEST_F(FormKeysTest, TheOtherPageTakesOverTheTabOrderWhenItComesToTheFront) {
    form.Ctl<PictureBox>(L"Page", 1).ZOrderTop();
    std::vector<std::wstring> reached;
    for (int i = 0; i < 20; ++i) {
        PressKey(VK_TAB);
        reached.push_back(form.Focused());
    }
    for (const wchar_t* shown : {L"Hidden", L"HiddenList", L"Versteckt"})
        EXPECT_NE(std::find(reached.begin(), reached.end(), shown), reached.end()) << shown;
    for (const wchar_t* covered : {L"NotesT", L"RichT"})
        EXPECT_EQ(std::find(reached.begin(), reached.end(), covered), reached.end()) << covered;
}

TEST_F(FormKeysTest, EscapeInABoxIsTheWindowsEscapeAndNeverClosesItsContainer) {
    for (bool cancelButton : {false, true}) {
        form.Ctl<Control>(L"Ab").SetVisible(cancelButton);
        for (const auto& b : kBoxes) {
            form.log.clear();
            const HWND container = ContainerOf(b.container, b.containerIndex);
            Focus(b.box);
            PressKey(VK_ESCAPE);
            ASSERT_TRUE(form.Loaded()) << b.box;
            EXPECT_TRUE(IsWindow(container)) << b.box;
            EXPECT_TRUE(IsWindowVisible(form.Ref(b.box).hwnd())) << b.box;
            // The cancel button is pressed where there is one.
            EXPECT_EQ(form.log, cancelButton ? std::vector<std::wstring>{L"Ab"} : std::vector<std::wstring>{}) << b.box;
        }
    }
}

TEST_F(FormKeysTest, AccessKeysOfLabelsAndFramesMoveTheFocusOn) {
    Focus(L"Tipps");
    PressKey('N', vbAltMask);
    EXPECT_EQ(form.Focused(), L"Name");
    PressKey('M', vbAltMask);
    EXPECT_EQ(form.Focused(), L"Opt");
    EXPECT_TRUE(form.log.empty());
}

TEST_F(FormKeysTest, AKeySharedByTwoButtonsOnlyMovesTheFocusAUniqueOnePresses) {
    const std::vector<std::wstring> from{L"Name", L"Ab", L"Andere", L"Notes"};
    const std::vector<std::wstring> to{L"Ab", L"Andere", L"Ab", L"Ab"};
    for (size_t i = 0; i < from.size(); ++i) {
        Focus(from[i].c_str());
        PressKey('A', vbAltMask);
        EXPECT_EQ(form.Focused(), to[i]) << "from " << std::string(from[i].begin(), from[i].end());
    }
    EXPECT_TRUE(form.log.empty());
    Focus(L"Name");
    PressKey('U', vbAltMask);
    EXPECT_EQ(form.log, std::vector<std::wstring>{L"Los"});
}

TEST_F(FormKeysTest, AccessKeysOfCoveredControlsDoNothing) {
    Focus(L"Name");
    PressKey('V', vbAltMask);
    EXPECT_EQ(form.Focused(), L"Name");
    EXPECT_FALSE(form.Ctl<CheckBox>(L"Versteckt").Value());
}

TEST_F(FormKeysTest, ArrowKeysMoveWithinTheOptionGroupOnly) {
    form.Ctl<OptionButton>(L"Opt", 1).SetValue(true);
    Focus(L"Tipps");
    for (UINT key : {VK_DOWN, VK_UP, VK_RIGHT, VK_LEFT}) {
        PressKey(key);
        EXPECT_EQ(form.Focused(), L"Tipps") << key;
        EXPECT_TRUE(form.Ctl<OptionButton>(L"Opt", 1).Value()) << key;
    }
    SetFocus(form.Ctl<OptionButton>(L"Opt", 1).hwnd());
    PressKey(VK_UP);
    EXPECT_TRUE(form.Ctl<OptionButton>(L"Opt", 0).Value());
    PressKey(VK_UP);  // around the group, not out of it
    EXPECT_TRUE(form.Ctl<OptionButton>(L"Opt", 1).Value());
}

TEST_F(FormKeysTest, EveryMoveOfTheSliderByKeyScrolls) {
    Focus(L"Zoom");
    const struct {
        UINT key;
        const wchar_t* logged;
    } cases[] = {{VK_RIGHT, L"Scroll1"},
                 {VK_NEXT, L"Scroll41"},
                 {VK_END, L"Scroll200"},
                 {VK_PRIOR, L"Scroll160"},
                 {VK_HOME, L"Scroll0"}};
    for (const auto& c : cases) {
        form.log.clear();
        PressKey(c.key);
        EXPECT_EQ(form.log, std::vector<std::wstring>{c.logged}) << c.key;
    }
}

TEST_F(FormKeysTest, AClickOnTheSlidersTrackScrolls) {
    const HWND slider = form.Ref(L"Zoom").hwnd();
    RECT r;
    GetClientRect(slider, &r);
    const LPARAM at = MAKELPARAM(r.right - 10, r.bottom / 2);
    PostMessageW(slider, WM_LBUTTONDOWN, MK_LBUTTON, at);
    PostMessageW(slider, WM_LBUTTONUP, 0, at);
    testkit::PumpFor(std::chrono::milliseconds(100));
    ASSERT_FALSE(form.log.empty());
    EXPECT_EQ(form.log.back(), L"Scroll" + std::to_wstring(form.Ctl<Slider>(L"Zoom").Value()));
    EXPECT_GT(form.Ctl<Slider>(L"Zoom").Value(), 0);
}

TEST_F(FormKeysTest, EnteringABoxKeepsItsTextAndWhereTheCaretWas) {
    const auto name = form.Ctl<TextBox>(L"Name");
    const struct {
        const wchar_t* from;
        UINT key;
        int shift;
    } routes[] = {{L"Los", VK_TAB, vbShiftMask}, {L"Zoom", VK_TAB, 0}, {L"Tipps", 'N', vbAltMask}};
    for (const auto& r : routes) {
        name.SetText(L"Umtaufen");
        name.SetFocus();
        name.SetSel(3, 2);
        Focus(r.from);
        PressKey(r.key, r.shift);
        ASSERT_EQ(form.Focused(), L"Name") << r.key;
        EXPECT_EQ(name.SelStart(), 3) << r.key;
        EXPECT_EQ(name.SelLength(), 2) << r.key;
        PressKey('X', vbShiftMask);
        EXPECT_EQ(name.Text(), L"UmtXfen") << r.key;
    }
}

namespace {

// Buttons with and without the default mark, one whose access key is a blank, a check box.
// clang-format off
const ControlLayout kButtonControls[] = {
    {.name = L"Box", .kind = Kind::TextBox, .left = 120, .top = 120, .width = 1800, .height = 315},
    {.name = L"Ok", .kind = Kind::Button, .caption = L"&OK", .left = 120, .top = 600, .width = 1200,
     .height = 375, .style = Style::Default},
    {.name = L"Ab", .kind = Kind::Button, .caption = L"&Abbrechen", .left = 1440, .top = 600, .width = 1200,
     .height = 375},
    {.name = L"Blank", .kind = Kind::Button, .caption = L"[ &  ]", .left = 2760, .top = 600, .width = 1200,
     .height = 375},
    {.name = L"Tipps", .kind = Kind::CheckBox, .caption = L"ToolTips", .left = 120, .top = 1100, .width = 1500,
     .height = 255},
    {.name = L"Zoom", .kind = Kind::Slider, .left = 1800, .top = 1100, .width = 2400, .height = 420, .value = 10},
};
// clang-format on
const FormLayout kButtonLayout{
    .caption = L"Knöpfe", .width = 4800, .height = 2200, .style = FormStyle::FixedSingle, .controls = kButtonControls};

class ButtonsForm : public Form {
public:
    ButtonsForm() : Form(kButtonLayout) {
        On(L"Ok", Event::Click, &ButtonsForm::Ok_Click);
        On(L"Ab", Event::Click, &ButtonsForm::Ab_Click);
        On(L"Blank", Event::Click, &ButtonsForm::Blank_Click);
        On(L"Tipps", Event::Click, &ButtonsForm::Tipps_Click);
        On(L"Box", Event::KeyPress, &ButtonsForm::Box_KeyPress);
    }
    std::vector<std::wstring> log;
    std::wstring typed;  // the keys the box was handed

private:
    void Ok_Click() { log.push_back(L"Ok"); }
    void Ab_Click() { log.push_back(L"Ab"); }
    void Blank_Click() { log.push_back(L"Blank"); }
    void Tipps_Click() { log.push_back(L"Tipps"); }
    void Box_KeyPress(int& key) { typed += static_cast<wchar_t>(key); }
};

class ButtonKeysTest : public ::testing::Test {
protected:
    void SetUp() override { form.Show(); }
    // The log of the clicks that one key made with the focus on a control.
    std::vector<std::wstring> Press(const wchar_t* focus, UINT key, int shift = 0) {
        form.log.clear();
        SetFocus(form.Ref(focus).hwnd());
        PressKey(key, shift);
        return form.log;
    }
    ButtonsForm form;
};

using Log = std::vector<std::wstring>;

}  // namespace

TEST_F(ButtonKeysTest, EnterPressesTheFocusedButtonElseTheDefaultOne) {
    const struct {
        bool defaultButton;
        const wchar_t* focus;
        Log pressed;
    } cases[] = {
        {true, L"Ok", {L"Ok"}},        {true, L"Ab", {L"Ab"}},    {true, L"Blank", {L"Blank"}},
        {true, L"Box", {L"Ok"}},       {true, L"Tipps", {L"Ok"}}, {false, L"Ab", {L"Ab"}},
        {false, L"Blank", {L"Blank"}}, {false, L"Box", {}},       {false, L"Tipps", {}},
    };
    for (const auto& c : cases) {
        form.Ctl<Control>(L"Ok").SetVisible(c.defaultButton);
        EXPECT_EQ(Press(c.focus, VK_RETURN), c.pressed)
            << (c.defaultButton ? "default, " : "") << std::string(c.focus, c.focus + std::wcslen(c.focus));
    }
    // Without a default button the box is handed the Enter.
    EXPECT_EQ(form.typed, L"\r");
}

TEST_F(ButtonKeysTest, SpacePressesTheFocusedButtonABlankAccessKeyNeedsAltOrNoOneTakingSpace) {
    EXPECT_EQ(Press(L"Ab", VK_SPACE), Log{L"Ab"});
    EXPECT_EQ(Press(L"Ok", VK_SPACE), Log{L"Ok"});
    EXPECT_EQ(Press(L"Tipps", VK_SPACE), Log{L"Tipps"});
    EXPECT_EQ(form.Ctl<CheckBox>(L"Tipps").Value(), 1);
    EXPECT_EQ(Press(L"Box", VK_SPACE), Log{});
    EXPECT_EQ(form.Ctl<Control>(L"Box").Text(), L" ");
    // Alt with the blank is its access key; so is the blank alone where no control takes it.
    EXPECT_EQ(Press(L"Ab", VK_SPACE, vbAltMask), Log{L"Blank"});
    EXPECT_EQ(Press(L"Zoom", VK_SPACE), Log{L"Blank"});
}

namespace {

// A button that turns itself off when clicked, one after it, and one that the Tab key passes by
// but whose access key presses it.
// clang-format off
const ControlLayout kOffControls[] = {
    {.name = L"Box", .kind = Kind::TextBox, .left = 120, .top = 120, .width = 1800, .height = 315},
    {.name = L"Los", .kind = Kind::Button, .caption = L"&Los", .left = 120, .top = 600, .width = 1200, .height = 375},
    {.name = L"Weiter", .kind = Kind::Button, .caption = L"&Weiter", .left = 1440, .top = 600, .width = 1200,
     .height = 375},
    {.name = L"Ende", .kind = Kind::Button, .caption = L"&Ende", .left = 2760, .top = 600, .width = 1200,
     .height = 375, .style = Style::NoTabStop},
};
// clang-format on
const FormLayout kOffLayout{
    .caption = L"Aus", .width = 4200, .height = 1500, .style = FormStyle::FixedSingle, .controls = kOffControls};

class OffForm : public Form {
public:
    OffForm() : Form(kOffLayout) {
        On(L"Los", Event::Click, &OffForm::Los_Click);
        On(L"Ende", Event::Click, &OffForm::Ende_Click);
    }
    std::vector<std::wstring> log;

private:
    void Los_Click() {
        log.push_back(L"Los");
        Ctl<Button>(L"Los").SetEnabled(false);
    }
    void Ende_Click() { log.push_back(L"Ende"); }
};

class ControlOffTest : public ::testing::Test {
protected:
    void SetUp() override { form.Show(); }
    HWND Hwnd(const wchar_t* name) const { return form.Ref(name).hwnd(); }
    OffForm form;
};

}  // namespace

TEST_F(ControlOffTest, TheFocusGoesOnFromAControlTurnedOffAndComesBackWhenNobodyElseTookIt) {
    enum How { OwnClick, FromCode };
    const struct {
        const wchar_t* focus;
        const wchar_t* off;
        How how;
        int tabsMeanwhile;  // the user's Tab keys while it is off
        const wchar_t* whileOff;
        const wchar_t* afterOn;
    } cases[] = {
        {L"Los", L"Los", OwnClick, 0, L"Weiter", L"Los"},
        {L"Los", L"Los", FromCode, 0, L"Weiter", L"Los"},
        {L"Weiter", L"Weiter", FromCode, 0, L"Box", L"Weiter"},  // around the window
        {L"Los", L"Los", OwnClick, 1, L"Box", L"Box"},
        {L"Los", L"Los", FromCode, 2, L"Weiter", L"Weiter"},  // away and back: the user's choice
        {L"Box", L"Los", FromCode, 0, L"Box", L"Box"},
    };
    for (const auto& c : cases) {
        const std::string row = std::to_string(&c - cases);
        form.Ctl<Button>(L"Los").SetEnabled(true);
        form.Ctl<Button>(L"Weiter").SetEnabled(true);
        SetFocus(Hwnd(c.focus));
        if (c.how == OwnClick)
            PressKey(VK_SPACE);
        else
            form.Ctl<Button>(c.off).SetEnabled(false);
        ASSERT_FALSE(form.Ctl<Button>(c.off).Enabled()) << row;
        for (int i = 0; i < c.tabsMeanwhile; ++i) PressKey(VK_TAB);
        EXPECT_EQ(GetFocus(), Hwnd(c.whileOff)) << row;
        form.Ctl<Button>(c.off).SetEnabled(true);
        EXPECT_EQ(GetFocus(), Hwnd(c.afterOn)) << row;
    }
}

TEST_F(ControlOffTest, APlainLetterWithNoControlFocusedIsNoAccessKeyAltAndTheLetterStillIs) {
    form.Ctl<Control>(L"Box").SetEnabled(false);
    form.Ctl<Control>(L"Weiter").SetEnabled(false);
    SetFocus(Hwnd(L"Los"));
    PressKey(VK_SPACE);
    ASSERT_EQ(form.log, std::vector<std::wstring>{L"Los"});
    ASSERT_EQ(GetFocus(), nullptr) << "no control left to take the focus";
    form.log.clear();
    PressKey('E');
    EXPECT_TRUE(form.log.empty());
    PressKey('E', vbAltMask);
    EXPECT_EQ(form.log, std::vector<std::wstring>{L"Ende"});
}
