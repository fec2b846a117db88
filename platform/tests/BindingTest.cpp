// Bindings that miss the table fail at once; errors in handlers get the runtime's error box at
// every entry from the message loop; Enter and Escape reach the default and cancel buttons.
#include "platform/forms/Form.h"
#include "platform/testing/TestSupport.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace platform;

namespace {

constexpr UINT kFailMessage = WM_APP + 1;

// clang-format off
const ControlLayout kControls[] = {
    {.name = L"Text1", .kind = Kind::TextBox, .left = 120, .top = 120, .width = 2000, .height = 315},
    {.name = L"OkBtn", .kind = Kind::Button, .caption = L"OK", .left = 120, .top = 600, .width = 1200, .height = 375,
     .style = Style::Default},
    {.name = L"CancelBtn", .kind = Kind::Button, .caption = L"Abbrechen", .left = 1440, .top = 600, .width = 1200,
     .height = 375, .style = Style::Cancel},
    {.name = L"FailBtn", .kind = Kind::Button, .caption = L"Fehler", .left = 2760, .top = 600, .width = 1200,
     .height = 375},
};
// clang-format on
// clang-format off
const MenuLayout kMenus[] = {
    {.name = L"mnuDatei", .caption = L"&Datei"},
    {.name = L"mnuFail", .caption = L"&Fehler", .parent = L"mnuDatei"},
};
// clang-format on
const FormLayout kLayout{.caption = L"Bindungen",
                         .width = 4200,
                         .height = 1200,
                         .style = FormStyle::FixedSingle,
                         .controls = kControls,
                         .menus = kMenus};

class BindingForm : public Form {
public:
    BindingForm() : Form(kLayout) {
        On(L"OkBtn", Event::Click, &BindingForm::OkBtn_Click);
        On(L"CancelBtn", Event::Click, &BindingForm::CancelBtn_Click);
        On(L"FailBtn", Event::Click, &BindingForm::Fail);
        OnMenu(L"mnuFail", &BindingForm::Fail);
    }
    std::vector<std::wstring> log;
    bool failOnQueryUnload = false;

    void OkBtn_Click() { log.push_back(L"OK"); }
    void CancelBtn_Click() { log.push_back(L"Cancel"); }
    void Fail() { throw std::runtime_error("kaputt"); }

private:
    bool Form_Message(UINT msg, WPARAM, LPARAM, LRESULT&) override {
        if (msg == kFailMessage) Fail();
        return false;
    }
    void Form_QueryUnload(int& cancel, int) override {
        if (!failOnQueryUnload) return;
        cancel = 1;
        Fail();
    }
};

class BindingTest : public ::testing::Test {
protected:
    void SetUp() override { form.Show(); }
    void TearDown() override {
        form.failOnQueryUnload = false;
        form.Unload();
    }
    // A key as the message loop hands it to the dialog manager, at the focused control.
    bool PressKey(WPARAM key) {
        MSG msg{GetFocus(), WM_KEYDOWN, key, 0, 0, {}};
        return IsDialogMessageW(form.hwnd(), &msg);
    }
    BindingForm form;
};

}  // namespace

TEST_F(BindingTest, EnterAndEscapeReachTheDefaultAndCancelButtons) {
    form.Ctl<TextBox>(L"Text1").SetFocus();
    EXPECT_TRUE(PressKey(VK_RETURN));
    EXPECT_TRUE(PressKey(VK_ESCAPE));
    EXPECT_EQ(form.log, (std::vector<std::wstring>{L"OK", L"Cancel"}));
}

TEST_F(BindingTest, NamesMissingFromTheTableFailAtOnce) {
    EXPECT_THROW(form.On(L"OkButton", Event::Click, &BindingForm::OkBtn_Click), std::logic_error);
    EXPECT_THROW(form.OnMenu(L"mnuNix", &BindingForm::OkBtn_Click), std::logic_error);
    EXPECT_THROW(form.Ctl<ListBox>(L"OkBtn"), std::logic_error);  // a button is no list box
    EXPECT_NO_THROW(form.Ctl<Control>(L"OkBtn"));
    EXPECT_NO_THROW(form.Ctl<TextBox>(L"Text1"));
}

TEST_F(BindingTest, AnErrorAtEveryEntryShowsTheRuntimeErrorBox) {
    const struct {
        const char* entry;
        std::function<void()> run;
    } cases[] = {
        {"control notification", [&] { SendMessageW(form.Ctl<Button>(L"FailBtn").hwnd(), BM_CLICK, 0, 0); }},
        {"menu command", [&] { SendMessageW(form.hwnd(), WM_COMMAND, form.Menu(L"mnuFail").Id(), 0); }},
        {"Form_Message", [&] { SendMessageW(form.hwnd(), kFailMessage, 0, 0); }},
        {"Form_QueryUnload",
         [&] {
             form.failOnQueryUnload = true;
             SendMessageW(form.hwnd(), WM_CLOSE, 0, 0);
             form.failOnQueryUnload = false;
         }},
        {"RunAfterLoad",
         [&] {
             form.RunAfterLoad([&] { form.Fail(); });
             testkit::PumpFor(std::chrono::milliseconds(50));
         }},
    };
    for (const auto& c : cases) {
        testkit::MsgBoxScript boxes;
        boxes.Then(vbOK);
        testkit::RuntimeErrorCatcher errors;
        c.run();
        EXPECT_EQ(errors.Count(), 1) << c.entry;
        ASSERT_EQ(boxes.Calls().size(), 1u) << c.entry;
        EXPECT_EQ(boxes.Calls()[0].prompt, L"Laufzeitfehler: kaputt") << c.entry;
        EXPECT_EQ(boxes.Calls()[0].style, vbCritical) << c.entry;
    }
    EXPECT_TRUE(form.Loaded());
}
