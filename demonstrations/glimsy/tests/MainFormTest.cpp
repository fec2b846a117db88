// The tray demonstration in-process: the shell calls are recorded (and still made).
#include "demonstrations/glimsy/shell/MainForm.h"
#include "platform/testing/TestSupport.h"
#include "toolbox/testing/TrayRecorder.h"

#include <gtest/gtest.h>

using namespace glimsy;
using platform::Event;
using toolbox::testing::TrayRecorder;

namespace {

class MainFormTest : public ::testing::Test {
protected:
    void SetUp() override { form.Show(); }
    void Press(const wchar_t* button) { form.Fire(button, Event::Click); }
    HICON Picture(int i) {
        return reinterpret_cast<HICON>(
            SendMessageW(form.Ctl<platform::ImageBox>(L"Picture1", i).hwnd(), STM_GETIMAGE, IMAGE_ICON, 0));
    }
    std::wstring Report() { return form.Ctl<platform::Label>(L"Label1").Text(); }

    TrayRecorder tray;
    MainForm form;
};

TEST_F(MainFormTest, AddChangeAndDeleteWorkOnTheNewestIcon) {
    ASSERT_NE(Picture(0), nullptr);
    ASSERT_NE(Picture(1), Picture(0));
    for (int i = 0; i < 3; ++i) Press(L"Command1");
    Press(L"Command2");
    Press(L"Command2");
    Press(L"Command3");
    Press(L"Command1");
    using C = TrayRecorder::Call;
    const std::vector<C>& calls = tray.Calls();
    ASSERT_EQ(calls.size(), 7u);
    const std::pair<int, unsigned> expected[] = {
        {toolbox::kNimAdd, 1},    {toolbox::kNimAdd, 2},    {toolbox::kNimAdd, 3}, {toolbox::kNimModify, 3},
        {toolbox::kNimModify, 3}, {toolbox::kNimDelete, 3}, {toolbox::kNimAdd, 3},
    };
    for (size_t i = 0; i < calls.size(); ++i) {
        EXPECT_EQ(calls[i].command, expected[i].first) << "call " << i;
        EXPECT_EQ(calls[i].id, expected[i].second) << "call " << i;
    }
    EXPECT_EQ(calls[0].icon, Picture(0));
    EXPECT_EQ(calls[0].tip, "Eingesetzt durch ShowSysGlimsy");
    EXPECT_EQ(calls[3].icon, Picture(1));
    EXPECT_EQ(calls[3].tip, "Ge\xE4ndert durch ChangeSysGlimsy");
    EXPECT_EQ(calls[4].icon, Picture(0));  // and back again
    EXPECT_EQ(form.IconCount(), 3);
}

TEST_F(MainFormTest, ChangeOrDeleteWithoutIconsMakesNoShellCall) {
    Press(L"Command2");
    Press(L"Command3");
    Press(L"Command1");
    Press(L"Command3");
    Press(L"Command3");
    Press(L"Command2");
    ASSERT_EQ(tray.Calls().size(), 2u);
    EXPECT_EQ(tray.Calls()[1].command, toolbox::kNimDelete);
}

TEST_F(MainFormTest, ClosingRemovesEveryIconWhileTheWindowExists) {
    for (int i = 0; i < 3; ++i) Press(L"Command1");
    tray.Clear();
    HWND window = form.hwnd();
    bool existedAtEveryRemoval = true;
    auto previous = toolbox::SetNotifyIconHook([&](int, const NOTIFYICONDATAA& r) {
        existedAtEveryRemoval = existedAtEveryRemoval && r.hWnd == window && IsWindow(window);
    });
    EXPECT_TRUE(form.Unload());
    toolbox::SetNotifyIconHook(previous);
    EXPECT_TRUE(existedAtEveryRemoval);
    EXPECT_EQ(form.IconCount(), 0);
}

TEST_F(MainFormTest, TrayNotificationsBecomeClickReports) {
    struct Case {
        std::vector<int> messages;
        const wchar_t* report;
    };
    const Case cases[] = {
        {{513, 514}, L"cLeftClick"},
        {{516, 517}, L"cRightClick"},
        {{513, 514, 515, 514}, L"cLeftDblClick"},
        {{516, 517, 518, 517}, L"cRightDblClick"},
    };
    Press(L"Command1");
    for (const auto& c : cases) {
        form.Ctl<platform::Label>(L"Label1").SetText(L"");
        for (int m : c.messages) PostMessageW(form.hwnd(), WM_MOUSEMOVE, 0, MAKELPARAM(m, 0));
        EXPECT_TRUE(platform::testkit::PumpUntil([&] { return !Report().empty(); }, std::chrono::seconds(3)));
        EXPECT_EQ(Report(), c.report);
    }
}

}  // namespace
