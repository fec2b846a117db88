#include "phone-book/tests/MainFormTest.h"
#include "platform/forms/Runtime.h"
#include "toolbox/testing/TrayRecorder.h"

using namespace wendal;
using namespace platform;
using namespace platform::testkit;
using wendal::testing::MainFormTest;

namespace {

constexpr int kLeftDown = 513, kLeftUp = 514, kRightDown = 516, kRightUp = 517, kRightDouble = 518;

// The shell's notification: a mouse move whose X is the mouse message.
void Notify(const Form& form, std::initializer_list<int> messages) {
    for (int m : messages) PostMessageW(form.hwnd(), WM_MOUSEMOVE, 0, MAKELPARAM(m, 0));
}

bool TimerDone(const Form& form) { return !form.Ctl<Timer>(L"DblClkDelay").Enabled(); }

}  // namespace

TEST_F(MainFormTest, LeftClickOnTheIconShowsTheWindowOnThePageLeftLast) {
    StartWith("");
    SelectTab(3);
    SendMessageW(form->hwnd(), WM_CLOSE, 0, 0);
    ASSERT_FALSE(form->Visible());
    Notify(*form, {kLeftDown, kLeftUp});
    EXPECT_TRUE(PumpUntil([&] { return form->Visible(); }, std::chrono::seconds(5)));
    EXPECT_EQ(form->PicActiv(), 3);
}

// Shown by a left click on the icon or by the tray menu's "&Einblenden", the window has the
// list of its page in the keyboard focus.
TEST_F(MainFormTest, TheWindowShownFromTheTrayHasItsListFocused) {
    for (const bool fromMenu : {false, true}) {
        SCOPED_TRACE(fromMenu ? "&Einblenden" : "left click");
        StartWith("1,\"Adler\",\"41 3\",1\r\n");
        PopupScript menu;
        menu.Then(L"pum2", kPum2Show);
        if (fromMenu)
            Notify(*form, {kRightDown, kRightUp});
        else
            Notify(*form, {kLeftDown, kLeftUp});
        ASSERT_TRUE(PumpUntil([&] { return form->Visible(); }, std::chrono::seconds(5)));
        PumpFor(std::chrono::milliseconds(50));
        EXPECT_EQ(GetFocus(), List(1).hwnd());
        form->Unload(vbFormCode);
    }
}

TEST_F(MainFormTest, RightClickOnTheIconOpensTheTrayMenu) {
    StartWith("");
    PopupScript menu;  // dismisses the tray menu
    Notify(*form, {kRightDown, kRightUp});
    EXPECT_TRUE(PumpUntil([&] { return !menu.Opened().empty(); }, std::chrono::seconds(5)));
    EXPECT_EQ(menu.Opened(), std::vector<std::wstring>{L"pummain2/pum2"});
    EXPECT_FALSE(form->Visible());
}

TEST_F(MainFormTest, RightDoubleClickOnTheIconOnlyBeeps) {
    StartWith("");
    PopupScript menu;  // dismisses the tray menu
    BeepCounter beeps;
    Notify(*form, {kRightDown, kRightUp, kRightDouble, kRightUp});
    EXPECT_TRUE(PumpUntil([&] { return beeps.Count() > 0; }, std::chrono::seconds(5)));
    PumpFor(std::chrono::milliseconds(50));
    EXPECT_EQ(beeps.Count(), 1);
    EXPECT_TRUE(TimerDone(*form));
    EXPECT_TRUE(menu.Opened().empty());
    EXPECT_FALSE(form->Visible());
    EXPECT_TRUE(form->Loaded());
}

TEST_F(MainFormTest, TrayMenuInfoShowsTheAboutBox) {
    StartWith("");
    MsgBoxScript boxes;
    boxes.Then(vbOK);
    form->FireMenuClick(L"pum2", kPum2Info);
    ASSERT_EQ(boxes.Calls().size(), 1u);
    EXPECT_EQ(boxes.Calls()[0].title, L"Wendal");
    EXPECT_EQ(boxes.Calls()[0].style, vbInformation);
    EXPECT_EQ(boxes.Calls()[0].prompt.rfind(L"DIE Wahlhilfe für Windows 95/NT\r\r", 0), 0u);
    form->FireMenuClick(L"pum2", kPum2Show);
    EXPECT_TRUE(form->Visible());
}

TEST_F(MainFormTest, NoTrayMenuWhileADialogIsOpen) {
    StartWith("");
    PopupScript menu;                   // dismisses the tray menu
    EnableWindow(form->hwnd(), FALSE);  // as every modal window of the program leaves it
    Notify(*form, {kRightDown, kRightUp});
    ASSERT_TRUE(PumpUntil([&] { return !TimerDone(*form); }));
    EXPECT_TRUE(PumpUntil([&] { return TimerDone(*form); }, std::chrono::seconds(5)));
    EXPECT_TRUE(menu.Opened().empty());
    EnableWindow(form->hwnd(), TRUE);
    Notify(*form, {kRightDown, kRightUp});
    EXPECT_TRUE(PumpUntil([&] { return !menu.Opened().empty(); }, std::chrono::seconds(5)));
}

TEST_F(MainFormTest, ARefusedPhoneBookRemovesTheTrayIconOnce) {
    WriteFile(kDataFile, "[wendal version 2.2]\r\n");
    toolbox::testing::TrayRecorder tray;
    MsgBoxScript boxes;
    boxes.Then(vbOK);
    Start();
    ASSERT_TRUE(PumpUntil([&] { return !form->Loaded(); }));
    ASSERT_EQ(boxes.Calls().size(), 1u);  // the phone book refused
    EXPECT_EQ(boxes.Calls()[0].style, vbCritical);
    std::vector<int> commands;
    for (const auto& call : tray.Calls()) commands.push_back(call.command);
    EXPECT_EQ(commands, (std::vector<int>{toolbox::kNimAdd, toolbox::kNimDelete}));
}
