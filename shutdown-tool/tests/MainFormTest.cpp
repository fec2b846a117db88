// Form1 in-process: the session call is recorded, never made.
#include "platform/testing/TestSupport.h"
#include "shutdown-tool/core/Session.h"
#include "shutdown-tool/core/Texts.h"
#include "shutdown-tool/shell/MainForm.h"
#include "shutdown-tool/shell/MainFormLayout.h"
#include "toolbox/testing/TrayRecorder.h"

#include <gtest/gtest.h>

#include <initializer_list>

using namespace halden;
using platform::Form;
using platform::testkit::MsgBoxScript;
using platform::testkit::PopupScript;
using toolbox::testing::TrayRecorder;

namespace {

// The session calls a form made, answered with true unless told otherwise.
struct SessionRecorder {
    std::vector<unsigned> flags;
    bool answer = true;
    SessionEnder Ender() {
        return [this](unsigned f) {
            flags.push_back(f);
            return answer;
        };
    }
};

// Chooses entries of the tray menu from a queue (-1 chooses none) and records each menu opened.
class TrayChoices : public PopupScript {
public:
    explicit TrayChoices(std::initializer_list<int> choices) {
        for (int index : choices) Then(L"pumHalden", index);
    }
};

std::wstring HelpBoxText() { return HelpText(); }

TEST(MainFormSwitchesTest, KnownSwitchEndsTheSessionAtOnceAndShowsNothing) {
    const std::pair<const wchar_t*, unsigned> cases[] = {
        {L"/ENDE", 1},    {L"/neustart", 2},  {L"/NEUANMELDUNG", 0},
        {L" /ende! ", 5}, {L"/NEUSTART!", 6}, {L"/neuanmeldung!", 4},
    };
    for (const auto& [line, flags] : cases) {
        MsgBoxScript boxes;
        TrayRecorder tray;
        SessionRecorder session;
        MainForm form(line, session.Ender());
        form.Load();
        platform::testkit::PumpUntil([&] { return !form.Loaded(); });
        EXPECT_FALSE(form.Loaded()) << testing::PrintToString(std::wstring(line));
        EXPECT_EQ(session.flags, std::vector<unsigned>{flags}) << testing::PrintToString(std::wstring(line));
        EXPECT_TRUE(boxes.Calls().empty());
        EXPECT_TRUE(tray.Calls().empty());
        EXPECT_EQ(form.ExitCode(), 0);
    }
}

TEST(MainFormSwitchesTest, RefusedSessionCallEndsWithAnErrorCode) {
    MsgBoxScript boxes;
    SessionRecorder session;
    session.answer = false;
    MainForm form(L"/ENDE", session.Ender());
    form.Load();
    platform::testkit::PumpUntil([&] { return !form.Loaded(); });
    EXPECT_EQ(form.ExitCode(), 1);
    EXPECT_TRUE(boxes.Calls().empty());
}

TEST(MainFormSwitchesTest, UnknownSwitchShowsTheMessageThenTheHelpAndEnds) {
    MsgBoxScript boxes;
    boxes.Then(platform::vbOK).Then(platform::vbOK);
    SessionRecorder session;
    MainForm form(L" /ende ! ", session.Ender());
    form.Load();
    platform::testkit::PumpUntil([&] { return !form.Loaded(); });
    EXPECT_FALSE(form.Loaded());
    EXPECT_TRUE(session.flags.empty());
    ASSERT_EQ(boxes.Calls().size(), 2u);
    EXPECT_EQ(boxes.Calls()[0].prompt, L"'/ENDE !' ist ein unbekannter Startparameter.");
    EXPECT_EQ(boxes.Calls()[0].style, platform::vbCritical);
    EXPECT_EQ(boxes.Calls()[0].title, L"Halden");
    EXPECT_EQ(boxes.Calls()[1].prompt.substr(0, HelpBoxText().size() + 2), HelpBoxText() + L"\r\r");
    EXPECT_NE(boxes.Calls()[1].prompt.find(L"Copyright \u00A9 1996, 1997 Brisko Falmer"), std::wstring::npos);
    EXPECT_EQ(boxes.Calls()[1].style, platform::vbInformation);
    EXPECT_EQ(boxes.Calls()[1].title, L"Halden");
}

class MainFormTest : public ::testing::Test {
protected:
    void SetUp() override { form.Load(); }
    void Click(int code) { form.NiKeyEvent(code); }
    void Choose(std::initializer_list<int> choices) {
        TrayChoices popup(choices);
        Click(toolbox::cRightClick);
    }

    TrayRecorder tray;
    SessionRecorder session;
    MainForm form{L"", session.Ender()};
};

TEST_F(MainFormTest, WaitsHiddenBehindItsIconWithTheTip) {
    EXPECT_FALSE(form.Visible());
    ASSERT_EQ(tray.Calls().size(), 1u);
    EXPECT_EQ(tray.Calls()[0].command, toolbox::kNimAdd);
    EXPECT_EQ(tray.Calls()[0].tip,
              "Halden - linke Maustaste \xF6"
              "ffnet Hilfe ...");
    EXPECT_NE(tray.Calls()[0].icon, nullptr);
}

TEST_F(MainFormTest, ClicksAndMenuEntriesWithAndWithoutForce) {
    struct Case {
        const char* what;
        std::function<void()> act;
        unsigned flags;
    };
    const Case cases[] = {
        {"left double-click", [&] { Click(toolbox::cLeftDblClick); }, 1},
        {"right double-click", [&] { Click(toolbox::cRightDblClick); }, 2},
        {"Windows beenden", [&] { Choose({kPumShutdown}); }, 1},
        {"Windows neu starten", [&] { Choose({kPumRestart}); }, 2},
        {"Neue Anmeldung", [&] { Choose({kPumLogOff}); }, 0},
    };
    for (bool force : {false, true}) {
        if (force) Choose({kPumForce, -1});
        ASSERT_EQ(form.ForceChecked(), force);
        for (const auto& c : cases) {
            session.flags.clear();
            c.act();
            EXPECT_EQ(session.flags, std::vector<unsigned>{c.flags + (force ? 4 : 0)}) << c.what << " force " << force;
        }
    }
}

TEST_F(MainFormTest, ForceEntryTogglesAndReopensTheMenu) {
    TrayChoices popup({kPumForce, kPumForce, -1});
    Click(toolbox::cRightClick);
    EXPECT_FALSE(form.ForceChecked());  // chosen twice
    EXPECT_EQ(popup.Opened(), (std::vector<std::wstring>(3, L"pum/pumHalden")));
    EXPECT_TRUE(session.flags.empty());
}

TEST_F(MainFormTest, CancelSeparatorAndDismissDoNothing) {
    MsgBoxScript boxes;
    for (int choice : std::initializer_list<int>{kPumCancel, 3, 5, 8, -1}) Choose({choice});
    EXPECT_TRUE(session.flags.empty());
    EXPECT_TRUE(boxes.Calls().empty());
    EXPECT_TRUE(form.Loaded());
}

TEST_F(MainFormTest, LeftClickAndInfoEntryShowTheHelp) {
    MsgBoxScript boxes;
    boxes.Then(platform::vbOK).Then(platform::vbOK);
    Click(toolbox::cLeftClick);
    Choose({kPumInfo});
    ASSERT_EQ(boxes.Calls().size(), 2u);
    for (const auto& box : boxes.Calls()) EXPECT_EQ(box.prompt.substr(0, HelpBoxText().size()), HelpBoxText());
}

TEST_F(MainFormTest, RefusedSessionCallIsReported) {
    MsgBoxScript boxes;
    boxes.Then(platform::vbOK);
    session.answer = false;
    Click(toolbox::cLeftDblClick);
    ASSERT_EQ(boxes.Calls().size(), 1u);
    EXPECT_EQ(boxes.Calls()[0].style, platform::vbCritical);
    EXPECT_TRUE(form.Loaded());
}

TEST_F(MainFormTest, ProgrammBeendenRemovesTheIconWhileTheWindowExists) {
    tray.Clear();
    Choose({kPumQuit});
    EXPECT_FALSE(form.Loaded());
    ASSERT_EQ(tray.Calls().size(), 1u);
    EXPECT_EQ(tray.Calls()[0].command, toolbox::kNimDelete);
    EXPECT_EQ(tray.Calls()[0].id, static_cast<unsigned>(kTrayIconId));
}

// The shell's notifications arrive as mouse moves; a double-click is reported once, after the second.
TEST_F(MainFormTest, DoubleClickThroughTheTrayNeverShowsTheHelpFirst) {
    MsgBoxScript boxes;
    for (int m : {513, 514, 515, 514}) PostMessageW(form.hwnd(), WM_MOUSEMOVE, 0, MAKELPARAM(m, 0));
    ASSERT_TRUE(platform::testkit::PumpUntil([&] { return !session.flags.empty(); }, std::chrono::seconds(3)));
    EXPECT_EQ(session.flags, std::vector<unsigned>{1});
    EXPECT_TRUE(boxes.Calls().empty());
}

}  // namespace
