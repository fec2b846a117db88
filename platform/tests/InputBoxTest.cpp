// The input box: answered by the test kit's script, and the real box typed into and closed by a
// timer of this thread while its own modal loop runs.
#include "platform/dialogs/InputBox.h"
#include "platform/testing/TestSupport.h"
#include "platform/testing/UiDriver.h"
#include "platform/texts/Texts.h"

#include <gtest/gtest.h>

#include <functional>

using namespace platform;

namespace {

// The box this thread shows, if one is open.
HWND OpenBox() {
    HWND found{};
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND window, LPARAM out) {
            if (testkit::ClassOf(window) != L"#32770" || !IsWindowVisible(window)) return TRUE;
            *reinterpret_cast<HWND*>(out) = window;
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&found));
    return found;
}

// Runs `act` on the real box once it is open: the box's modal loop hands on this thread's
// timer. A box `act` cannot answer is cancelled, so no test waits on it.
class WhileTheBoxIsOpen {
public:
    explicit WhileTheBoxIsOpen(std::function<bool(HWND)> act) {
        Act() = std::move(act);
        previous_ = SetInputBoxResponder({});
        timer_ = SetTimer(nullptr, 0, 20, [](HWND, UINT, UINT_PTR id, DWORD) {
            HWND box = OpenBox();
            if (!box) return;
            KillTimer(nullptr, id);
            if (!Act()(box)) PostMessageW(box, WM_COMMAND, IDCANCEL, 0);
        });
    }
    ~WhileTheBoxIsOpen() {
        KillTimer(nullptr, timer_);
        SetInputBoxResponder(std::move(previous_));
    }

private:
    static std::function<bool(HWND)>& Act() {
        static std::function<bool(HWND)> act;
        return act;
    }
    UINT_PTR timer_ = 0;
    InputBoxResponder previous_;
};

struct Shown {
    std::wstring caption, prompt, offered, ok, cancel;
};

// What the box shows, then the text typed and the button pressed.
std::function<bool(HWND)> TypeAndPress(Shown& shown, const std::wstring& typed, const wchar_t* button) {
    return [&shown, typed, button](HWND box) {
        const auto edits = testkit::ChildrenOfClass(box, L"Edit");
        const auto labels = testkit::ChildrenOfClass(box, L"Static");
        HWND press = testkit::FindChild(box, button, L"Button");
        if (edits.size() != 1 || labels.size() != 1 || !press) return false;
        shown = {testkit::TextOf(box), testkit::TextOf(labels[0]), testkit::TextOf(edits[0]),
                 testkit::TextOf(testkit::FindChild(box, kInputBoxOk, L"Button")),
                 testkit::TextOf(testkit::FindChild(box, kInputBoxCancel, L"Button"))};
        testkit::SetText(edits[0], typed);
        testkit::Press(press);
        return true;
    };
}

}  // namespace

TEST(InputBox, TheScriptAnswersAndSeesPromptTitleAndText) {
    SetAppTitle(L"Trenzo");
    testkit::InputBoxScript script;
    script.Then(L"C:\\Daten").Then(std::nullopt);
    EXPECT_EQ(InputBox(L"Wohin?\rBitte w\u00E4hlen.", {}, L"C:\\"), L"C:\\Daten");
    EXPECT_EQ(InputBox(L"Name?", L"Titel"), std::nullopt);
    EXPECT_EQ(InputBox(L"Noch einer?"), std::nullopt);  // the queue is empty: cancelled
    ASSERT_EQ(script.Requests().size(), 3u);
    EXPECT_EQ(script.Requests()[0].prompt, L"Wohin?\rBitte w\u00E4hlen.");
    EXPECT_EQ(script.Requests()[0].title, L"Trenzo");
    EXPECT_EQ(script.Requests()[0].text, L"C:\\");
    EXPECT_EQ(script.Requests()[1].title, L"Titel");
    EXPECT_EQ(script.Requests()[1].text, L"");
}

TEST(InputBox, TheRealBoxOffersTheTextAndGivesWhatWasTyped) {
    Shown shown;
    WhileTheBoxIsOpen box(TypeAndPress(shown, L"D:\\Ziel", kInputBoxOk));
    EXPECT_EQ(InputBox(L"In welchem Ordner?\rZweite Zeile", L"Wiederherstellung", L"C:\\Quelle\\"), L"D:\\Ziel");
    EXPECT_EQ(shown.caption, L"Wiederherstellung");
    EXPECT_EQ(shown.prompt, L"In welchem Ordner?\r\nZweite Zeile");  // a CR alone as the boxes show it
    EXPECT_EQ(shown.offered, L"C:\\Quelle\\");
    EXPECT_EQ(shown.ok, L"OK");
    EXPECT_EQ(shown.cancel, L"Abbrechen");
}

TEST(InputBox, CancelGivesNothingEvenAfterTyping) {
    Shown shown;
    WhileTheBoxIsOpen box(TypeAndPress(shown, L"getippt", kInputBoxCancel));
    EXPECT_EQ(InputBox(L"Name?", L"Titel", L"vorher"), std::nullopt);
    EXPECT_EQ(shown.offered, L"vorher");
}
