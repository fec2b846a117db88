// The transfer end to end: Brevix's window in-process types into the stand-in mail window, a
// program of its own, through the platform's keyboard input.
#include "mail-recipients/core/LineFiles.h"
#include "mail-recipients/core/Texts.h"
#include "mail-recipients/tests/MainFormTest.h"

using namespace brevix;
using namespace brevix::testing;
using namespace platform;
using namespace platform::testkit;

// ---- The transfer into the stand-in mail window ----

namespace {

class StandIn {
public:
    explicit StandIn(const std::wstring& title) : program_(L"MailWindowStandIn.exe", title) {
        window_ = program_.WaitForWindow(title);
    }
    bool Ready() const { return window_ != nullptr; }
    std::wstring Received() const {
        const auto edits = ChildrenOfClass(window_, L"Edit");
        return edits.empty() ? L"?" : TextOf(edits[0]);
    }

private:
    RunningProgram program_;
    HWND window_ = nullptr;
};

}  // namespace

class MainFormTransferTest : public MainFormTest {
protected:
    void StartWith(const std::string& script, const std::string& title = "Neue Nachricht") {
        folder.Add(kRecipientFile, "M\xfcller, J\xfcrgen\r\nj\xfcrgen+info@x.de\r\n\r\n" + kRecipients);
        folder.Add(kClientFile, "Mailer\r\n" + title + "\r\n" + script + "\r\n\r\n");
        Start();
    }
    void Transfer() { form->Ctl<Button>(L"Btn", kTransferButton).Press(); }
};

TEST_F(MainFormTransferTest, NameTabAddressAndEnterArriveAsTyped) {
    StandIn mail(L"Neue Nachricht");
    ASSERT_TRUE(mail.Ready());
    StartWith("{Name}{TAB}{Adresse}~");
    SelectRecipients({2});  // Müller, Jürgen
    MsgBoxScript boxes;
    Transfer();
    EXPECT_TRUE(boxes.Calls().empty());
    EXPECT_EQ(mail.Received(), L"M\u00FCller, J\u00FCrgen\tj\u00FCrgen+info@x.de\r\n");
    EXPECT_TRUE(form->Ctl<ListBox>(L"AdrList").Enabled());
    EXPECT_TRUE(TransferEnabled());
}

TEST_F(MainFormTransferTest, RecipientsChosenBottomUpAreTypedInListOrder) {
    StandIn mail(L"Neue Nachricht");
    ASSERT_TRUE(mail.Ready());
    StartWith("{$} <{@}>;{ }");
    SelectRecipients({3, 1, 0});
    Transfer();
    EXPECT_EQ(mail.Received(), L"Becker <b@x.de>; Maier, Anna <anna@x.de>; Zander <z@x.de>; ");
}

TEST_F(MainFormTransferTest, NoMatchingWindowGivesTheFirstMessageAndTypesNothing) {
    StandIn mail(L"Neue Nachricht");
    ASSERT_TRUE(mail.Ready());
    for (const std::string title : {"Andere Nachricht", ""}) {
        StartWith("{Name}", title);
        SelectRecipients({0});
        MsgBoxScript boxes;
        boxes.Then(vbOK);
        Transfer();
        ASSERT_EQ(boxes.Calls().size(), 1u) << title;
        EXPECT_EQ(boxes.Calls()[0].prompt, kWindowNotFoundMessage);
        EXPECT_EQ(boxes.Calls()[0].style, vbOKOnly);
        EXPECT_EQ(boxes.Calls()[0].title, L"Brevix");
        Close();
    }
    EXPECT_EQ(mail.Received(), L"");
}

TEST_F(MainFormTransferTest, ABadScriptGivesTheSecondMessageAndTypesNothing) {
    StandIn mail(L"Neue Nachricht");
    ASSERT_TRUE(mail.Ready());
    // "{TAB ²}": AltGr+2 on a German keyboard, a digit to the Windows runtime but no count.
    for (const std::string script : {"{Name}{TABB}", "{TAB \xB2}"}) {
        StartWith(script);
        SelectRecipients({0, 1});
        MsgBoxScript boxes;
        boxes.Then(vbOK);
        Transfer();
        ASSERT_EQ(boxes.Calls().size(), 1u) << script;
        EXPECT_EQ(boxes.Calls()[0].prompt, kScriptErrorMessage);
        EXPECT_EQ(boxes.Calls()[0].style, vbOKOnly);
        EXPECT_TRUE(form->Loaded());
        Close();
    }
    EXPECT_EQ(mail.Received(), L"");
}

TEST_F(MainFormTransferTest, WithoutTheWindowABadScriptGivesTheFirstMessage) {
    StartWith("{Name}{TABB}", "Keine Nachricht");
    SelectRecipients({0});
    MsgBoxScript boxes;
    boxes.Then(vbOK);
    Transfer();
    ASSERT_EQ(boxes.Calls().size(), 1u);
    EXPECT_EQ(boxes.Calls()[0].prompt, kWindowNotFoundMessage);
}

TEST_F(MainFormTransferTest, TheExactTitleWinsOverAPrefix) {
    StandIn draft(L"Post - Entwurf");
    StandIn post(L"Post");
    ASSERT_TRUE(draft.Ready() && post.Ready());
    StartWith("{@}", "Post");
    SelectRecipients({0});
    Transfer();
    EXPECT_EQ(post.Received(), L"b@x.de");
    EXPECT_EQ(draft.Received(), L"");
}
