// The toolbox's windows under Wine: help window, about boxes, centring and the tray clicks.
#include "platform/testing/TestSupport.h"
#include "toolbox/shell/About.h"
#include "toolbox/shell/FormGeometry.h"
#include "toolbox/shell/HelpForm.h"
#include "toolbox/shell/TrayIcon.h"

#include "platform/forms/Runtime.h"
#include "toolbox/core/Centering.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace platform;
using namespace toolbox;
using testkit::MsgBoxScript;

namespace {

std::wstring HelpFile() { return GetAppPath() + L"help.rtf"; }

std::wstring RichText(HelpForm& form) { return form.Ctl<RichTextBox>(L"Text1").Text(); }

}  // namespace

TEST(HelpForm, ShowsHelpFileAndRunsTheAboutAction) {
    {
        std::ofstream rtf(std::filesystem::path(HelpFile()), std::ios::binary);
        rtf << "{\\rtf1\\ansi\\ansicpg1252 {\\b Anleitung} f\\'fcr Pilko: Dateien \\'fcber die Liste ziehen.\\par}";
    }
    int aboutCalls = 0;
    HelpForm help([&] { ++aboutCalls; });
    help.Show();
    EXPECT_EQ(help.Caption(), L"Hilfe");
    EXPECT_NE(RichText(help).find(L"für Pilko: Dateien über die Liste ziehen."), std::wstring::npos);
    // "&Über ..." twice: the about action twice, the window stays.
    help.Ctl<Button>(L"Command1", kHelpAboutButton).Press();
    help.Ctl<Button>(L"Command1", kHelpAboutButton).Press();
    EXPECT_EQ(aboutCalls, 2);
    EXPECT_TRUE(help.Visible());
    help.Ctl<Button>(L"Command1", kHelpOkButton).Press();
    EXPECT_FALSE(help.Loaded());
    DeleteFileW(HelpFile().c_str());
}

TEST(HelpForm, MissingHelpFileGivesAnEmptyText) {
    DeleteFileW(HelpFile().c_str());
    HelpForm help(nullptr);
    help.Show();
    EXPECT_EQ(RichText(help), L"");
    EXPECT_EQ(help.Caption(), L"Hilfe");
    SendMessageW(help.hwnd(), WM_CLOSE, 0, 0);  // the close box is "&OK"
    EXPECT_FALSE(help.Loaded());
}

TEST(HelpForm, TabLeavesTheTextAndEscapeClosesThroughOk) {
    HelpForm help(nullptr);
    help.Show();
    const HWND text = help.Ctl<RichTextBox>(L"Text1").hwnd();
    const HWND ok = help.Ctl<Button>(L"Command1", kHelpOkButton).hwnd(),
               about = help.Ctl<Button>(L"Command1", kHelpAboutButton).hwnd();
    SetFocus(text);
    testkit::PressKey(VK_TAB);
    EXPECT_EQ(platform::testkit::KeyFocus(), ok);
    SetFocus(text);
    testkit::PressKey(VK_TAB, vbShiftMask);
    EXPECT_EQ(platform::testkit::KeyFocus(), about);
    EXPECT_EQ(RichText(help), L"");
    SetFocus(text);
    testkit::PressKey(VK_ESCAPE);
    EXPECT_FALSE(help.Loaded());
}

TEST(About, BoxesAreInformationBoxesWithTheProgramsTitle) {
    const wchar_t* const telvixText = L"Programmierhilfe f\u00FCr Telefonanlagen via Modem.";
    const wchar_t* const sondrakText =
        L"Sondrak 98-B - ein Utility f\u00FCr Versions- und Bin\u00E4rvergleiche\r"
        L"ganzer Verzeichnisse f\u00FCr Windows 9x und NT 4.0";
    const SupportContact sondrakContact{26, kSupportMail};
    MsgBoxScript script;
    script.Then(vbOK).Then(vbOK).Then(vbOK);
    ShowAboutBox({L"Telvix III", telvixText, L"1996 - 1998"});
    ShowAboutBox({L"Sondrak 98-B", sondrakText, L"1996 - 1998", AboutForm::Support, sondrakContact});
    ShowAboutBox(
        {L"Kondra98", L"Kondra98 - den aktuellen Speicherstand immer im Blick.", L"1996 - 1998", AboutForm::Web});
    ASSERT_EQ(script.Calls().size(), 3u);
    EXPECT_EQ(script.Calls()[0].title, L"Telvix III");
    EXPECT_EQ(script.Calls()[0].prompt, PlainAboutMessage(telvixText, L"1996 - 1998"));
    EXPECT_EQ(script.Calls()[1].prompt, SupportAboutMessage(sondrakText, L"1996 - 1998", sondrakContact));
    EXPECT_EQ(script.Calls()[2].title, L"Kondra98");
    EXPECT_EQ(script.Calls()[2].prompt,
              WebAboutMessage(L"Kondra98 - den aktuellen Speicherstand immer im Blick.", L"1996 - 1998"));
    for (const auto& call : script.Calls()) EXPECT_EQ(call.style, 64);
}

TEST(FormGeometry, CentresAndConverts) {
    HelpForm form(nullptr);
    form.Load();
    CenterForm(form);
    const float tpp = form.TwipsPerPixelX();
    EXPECT_NEAR(form.Left(), CenteredPosition(ScreenWidth(), form.Width()), tpp);
    EXPECT_NEAR(form.Top(), CenteredPosition(ScreenHeight(), form.Height()), form.TwipsPerPixelY());
    EXPECT_FLOAT_EQ(PixelsToTwipsX(form, 10), 10 * tpp);
    EXPECT_FLOAT_EQ(PixelsToTwipsY(form, 3), 3 * form.TwipsPerPixelY());
    const std::wstring path = GetAppPath();
    EXPECT_EQ(path.back(), L'\\');
    EXPECT_NE(path[path.size() - 2], L'\\');
}

namespace {

// clang-format off
const ControlLayout kTrayOwnerControls[] = {
    {.name = L"DblClkDelay", .kind = Kind::Timer, .style = Style::Disabled, .value = 1000},
};
// clang-format on
const FormLayout kTrayOwner{.caption = L"Glimsy",
                            .width = 3000,
                            .height = 2000,
                            .style = FormStyle::FixedSingle,
                            .controls = kTrayOwnerControls};

// A window that owns a tray icon: notifications arrive as its mouse moves.
class TrayOwner : public TrayIconForm {
public:
    TrayOwner() : TrayIconForm(kTrayOwner) {}
    void NiKeyEvent(int& iKeyEvent) override { reports.push_back(iKeyEvent); }
    std::vector<int> reports;
};

}  // namespace

TEST(TrayIcon, PostedNotificationsBecomeOneReportASecondLater) {
    struct Case {
        std::vector<int> messages;
        int report;
    } cases[] = {
        {{513, 514}, cLeftClick},
        {{516, 517, 518, 517}, cRightDblClick},
        {{513, 514, 516, 517}, cRightClick},
    };
    TrayOwner owner;
    owner.Load();  // hidden, as a tray program's window often is
    ShowSysGlimsy(owner, 1, LoadIconW(nullptr, IDI_APPLICATION), L"Glimsy");
    for (const auto& c : cases) {
        owner.reports.clear();
        const auto start = std::chrono::steady_clock::now();
        for (int m : c.messages) PostMessageW(owner.hwnd(), kTrayCallbackMessage, 1, MAKELPARAM(m, 0));
        ASSERT_TRUE(testkit::PumpUntil([&] { return !owner.reports.empty(); }, std::chrono::seconds(5)));
        EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(900));
        testkit::PumpFor(std::chrono::milliseconds(100));
        EXPECT_EQ(owner.reports, std::vector<int>{c.report});
    }
    KillSysGlimsy(owner, 1);
}
