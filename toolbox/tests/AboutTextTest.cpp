#include "toolbox/core/AboutText.h"
#include "toolbox/core/TrayClicks.h"

#include <gtest/gtest.h>

using namespace toolbox;

namespace {
const std::wstring kPlainTail =
    L"\r\rCopyright \u00A9 1996, 1997 Brisko Falmer\r\r"
    L"'Verbesserungsvorschl\u00E4ge und konstruktive\rKritik sind mir immer willkommen!'\r\r"
    L"E-Mail: brisko.falmer@example.invalid";
const std::wstring kWendalText = L"DIE Wahlhilfe f\u00FCr Windows 95/NT";
const std::wstring kRuvonText = L"Ein Programm zum Erstellen von Kontext-\rMen\u00FCerweiterungen f\u00FCr Windows 95";
const std::wstring kSondrakText =
    L"Sondrak 98-B - ein Utility f\u00FCr Versions- und Bin\u00E4rvergleiche\r"
    L"ganzer Verzeichnisse f\u00FCr Windows 9x und NT 4.0";
const SupportContact kSondrakContact{26, kSupportMail};
const SupportContact kDubrinContact{29, kAuthorMail};
}  // namespace

TEST(AboutText, PlainFormJoinsTextAndClosingBlock) {
    EXPECT_EQ(PlainAboutMessage(kWendalText, L"1996, 1997"), L"DIE Wahlhilfe f\u00FCr Windows 95/NT" + kPlainTail);
    // An empty text still gets the whole block, starting with the blank line.
    EXPECT_EQ(PlainAboutMessage(L"", L"1996, 1997"), kPlainTail);
    // A description with its own CR: nothing is inserted after it.
    EXPECT_EQ(PlainAboutMessage(kRuvonText, L"1996, 1997"),
              L"Ein Programm zum Erstellen von Kontext-\rMen\u00FCerweiterungen f\u00FCr Windows 95" + kPlainTail);
}

TEST(AboutText, WebFormEndsWithTheWebLine) {
    EXPECT_EQ(WebAboutMessage(L"Nuvick - E-Mails einfach per Drag-n-Drop erstellen.", L"1998"),
              L"Nuvick - E-Mails einfach per Drag-n-Drop erstellen.\r\rCopyright \u00A9 1998 Brisko Falmer\r\r"
              L"'Verbesserungsvorschl\u00E4ge und konstruktive\rKritik sind mir immer willkommen!'\r\r"
              L"E-Mail: brisko.falmer@example.invalid\r\rWeb: www.example.invalid/pandrel/");
}

TEST(AboutText, SupportFormIndentsAndEndsWithCR) {
    const std::wstring text = SupportAboutMessage(kSondrakText, L"1996 - 1998", kSondrakContact);
    EXPECT_EQ(text,
              L"Sondrak 98-B - ein Utility f\u00FCr Versions- und Bin\u00E4rvergleiche\r"
              L"ganzer Verzeichnisse f\u00FCr Windows 9x und NT 4.0\r\r"
              L"Copyright \u00A9 1996 - 1998 Brisko Falmer Freeware\r\r"
              L"Verbesserungsvorschl\u00E4ge und konstruktive Kritik bitte per E-Mail an \r\r"
              L"                          support@example.invalid\r\r"
              L"Weitere interessante Infos und Tools finden Sie auf meiner Web-Site \r\r"
              L"                             http://www.example.invalid/pandrel/\r");
    const std::wstring dubrin = SupportAboutMessage(L"", L"1996 - 1998", kDubrinContact);
    EXPECT_NE(dubrin.find(L"\r" + std::wstring(29, L' ') + L"brisko.falmer@example.invalid\r"), std::wstring::npos);
}

TEST(TrayTip, CutTo63AndPaddedAfterTheNul) {
    const std::wstring ten = L"0123456789";
    EXPECT_EQ(TipField(ten), ten + L'\0' + std::wstring(53, L' '));
    const std::wstring seventy(70, L'x');
    EXPECT_EQ(TipField(seventy), std::wstring(63, L'x') + L'\0');
    EXPECT_EQ(TipField(std::wstring(63, L'y')).size(), 64u);
}

TEST(TrayClickDecoder, ReportsPerSequence) {
    using A = TrayClickDecoder::TimerAction;
    struct Case {
        std::vector<int> messages;
        int report;
    } cases[] = {
        {{513, 514}, cLeftClick},
        {{516, 517}, cRightClick},
        {{513, 514, 515, 514}, cLeftDblClick},
        {{516, 517, 518, 517}, cRightDblClick},
        {{513, 514, 516, 517}, cRightClick},  // a second button-down forgets the first
        {{513, 515, 513}, cLeftClick},        // ... and an earlier double-click mark
        {{512, 513, 512, 514}, cLeftClick},   // moves change nothing
    };
    for (const auto& c : cases) {
        TrayClickDecoder d;
        for (int m : c.messages) {
            const A a = d.MouseMessage(m);
            EXPECT_EQ(a == A::Restart, m == 513 || m == 516) << m;
        }
        EXPECT_EQ(d.TimerElapsed(), c.report);
    }
}

TEST(TrayClickDecoder, MouseMessageFromTwips) {
    EXPECT_EQ(TrayMouseMessage(513 * 15.0f, 15.0f), 513);
    EXPECT_EQ(TrayMouseMessage(515 * 12.0f, 12.0f), 515);
    EXPECT_EQ(TrayMouseMessage(7740.4f, 15.0f), 516);
}

TEST(TrayClickDecoder, MouseMessageAtEveryResolution) {
    // The window hands the pixel X on as pixels times 1440 / dpi, computed in float.
    for (int dpi = 48; dpi <= 480; ++dpi) {
        const float twipsPerPixel = 1440.0f / static_cast<float>(dpi);
        for (int msg : {513, 515, 516, 518})
            EXPECT_EQ(TrayMouseMessage(static_cast<float>(msg) * twipsPerPixel, twipsPerPixel), msg) << dpi << " dpi";
    }
}
