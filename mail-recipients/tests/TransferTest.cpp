#include "mail-recipients/core/Transfer.h"
#include "mail-recipients/core/WindowChoice.h"

#include <gtest/gtest.h>

using namespace brevix;

namespace {

// Records what a transfer does; the window can vanish after a number of activations.
class RecordingTarget : public KeyTarget {
public:
    std::wstring log;
    int windowLives = 1000;

    bool Activate(const std::wstring& title) override {
        if (windowLives-- <= 0) return false;
        log += L"[" + title + L"]";
        return true;
    }
    bool Type(const std::vector<KeyStroke>& strokes) override {
        for (const auto& s : strokes) log += s.action == KeyStroke::Char ? static_cast<wchar_t>(s.code) : L'#';
        return true;
    }
    void HandOnEvents() override { log += L";"; }
};

const std::vector<Recipient> kThree = {{L"A", L"a@x", L""}, {L"B", L"b@x", L""}, {L"C", L"c@x", L""}};

}  // namespace

TEST(Transfer, EachRecipientGetsTheWholeScriptAfterActivation) {
    RecordingTarget t;
    EXPECT_EQ(AdressenTransfer({L"L", L"Mail", L"{$}<{@}>,", L""}, kThree, t), TransferResult::Done);
    EXPECT_EQ(t.log, L"[Mail]A<a@x>,;[Mail]B<b@x>,;[Mail]C<c@x>,;");
}

TEST(Transfer, AWindowThatClosesEndsTheTransferAtTheNextRecipient) {
    RecordingTarget t;
    t.windowLives = 1;
    EXPECT_EQ(AdressenTransfer({L"L", L"Mail", L"{$}~", L""}, kThree, t), TransferResult::WindowNotFound);
    EXPECT_EQ(t.log, L"[Mail]A##;");
}

TEST(Transfer, ABadScriptTypesNothing) {
    RecordingTarget t;
    EXPECT_EQ(AdressenTransfer({L"L", L"Mail", L"{$}{TABB}", L""}, kThree, t), TransferResult::ScriptError);
    EXPECT_EQ(t.log, L"[Mail]");
    // A placeholder misspelt in braces is a bad key name.
    t.log.clear();
    EXPECT_EQ(AdressenTransfer({L"L", L"Mail", L"{Nmae}", L""}, kThree, t), TransferResult::ScriptError);
    EXPECT_EQ(t.log, L"[Mail]");
    // So is a script of groups nested thousands deep.
    t.log.clear();
    const std::wstring deep = std::wstring(7000, L'(') + L"{$}" + std::wstring(7000, L')');
    EXPECT_EQ(AdressenTransfer({L"L", L"Mail", deep, L""}, kThree, t), TransferResult::ScriptError);
    EXPECT_EQ(t.log, L"[Mail]");
}

TEST(Transfer, AMissingWindowIsToldBeforeAFaultOfTheScript) {
    RecordingTarget t;
    t.windowLives = 0;
    EXPECT_EQ(AdressenTransfer({L"L", L"Mail", L"{$}{TABB}", L""}, kThree, t), TransferResult::WindowNotFound);
    EXPECT_EQ(AdressenTransfer({L"L", L"Mail", L"{$}~", L""}, kThree, t), TransferResult::WindowNotFound);
    EXPECT_EQ(t.log, L"");
}

TEST(WindowChoice, ExactTitleBeforePrefix) {
    const std::vector<std::wstring> titles = {L"Mail - Entwurf", L"Mail", L"Anderes", L""};
    EXPECT_EQ(ChooseWindow(titles, L"Mail"), 1);
    EXPECT_EQ(ChooseWindow(titles, L"mail"), 1);
    EXPECT_EQ(ChooseWindow(titles, L"Mail -"), 0);
    EXPECT_EQ(ChooseWindow(titles, L"Post"), -1);
    EXPECT_EQ(ChooseWindow(titles, L""), -1);  // an empty title names no window
}
