// Set-up mode in-process: the copy in a folder of its own and its shortcut in the user's folders.
#include "dragdrop-mailer/shell/SetupForm.h"
#include "dragdrop-mailer/shell/SetupFormLayout.h"
#include "platform/system/ShellLink.h"
#include "platform/testing/FileFaults.h"
#include "platform/testing/TempFolder.h"
#include "platform/testing/TestSupport.h"

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <regex>
#include <set>

using namespace nuvick;
using platform::testkit::MsgBoxScript;
using platform::testkit::TempFolder;

namespace {

class SetupFormTest : public ::testing::Test {
protected:
    SetupForm& Open(std::deque<double> draws) {
        draws_ = std::move(draws);
        form = std::make_unique<SetupForm>(dir.Path(), dir.Add(L"Nuvick.exe", "MZ program"), [this] {
            const double r = draws_.front();
            draws_.pop_front();
            return r;
        });
        form->Show();
        return *form;
    }
    void Type(const std::wstring& text) { form->Ctl<platform::TextBox>(L"Text1").SetText(text); }
    bool OkEnabled() { return form->Ctl<platform::Button>(L"Btn", kSetupOk).Enabled(); }
    void Ok() { form->Fire(L"Btn", platform::Event::Click, {.index = 0}); }

    TempFolder dir;
    MsgBoxScript boxes;
    std::unique_ptr<SetupForm> form;
    std::deque<double> draws_;
};

TEST_F(SetupFormTest, OkWaitsForANameAndRefusesForbiddenCharacters) {
    Open({});
    EXPECT_FALSE(OkEnabled());
    Type(L"   ");
    EXPECT_FALSE(OkEnabled());
    Type(L" Max | M ");
    EXPECT_TRUE(OkEnabled());
    boxes.Then(platform::vbOK);
    Ok();
    ASSERT_EQ(boxes.Calls().size(), 1u);
    EXPECT_EQ(boxes.Calls()[0].prompt, L"Der Name darf die Zeichen \\ / : * ? '' < > | nicht enthalten!");
    EXPECT_EQ(boxes.Calls()[0].style, platform::vbCritical);
    EXPECT_TRUE(form->Loaded());
    EXPECT_EQ(form->Ctl<platform::TextBox>(L"Text1").Text(), L" Max | M ");
    EXPECT_EQ(GetFocus(), form->Ctl<platform::TextBox>(L"Text1").hwnd());
}

TEST_F(SetupFormTest, TheSendToFolderIsChosenAtStart) {
    Open({0.5});
    EXPECT_EQ(form->Caption(), L"Nuvick - Neue Verkn\u00FCpfung erstellen");
    EXPECT_TRUE(form->Ctl<platform::OptionButton>(L"LocOpt", kSendTo).Value());
    EXPECT_FALSE(form->Ctl<platform::OptionButton>(L"LocOpt", kDesktop).Value());
    Type(L"Vorgabe");
    Ok();
    const std::wstring link = platform::SpecialFolderPath(platform::SpecialFolder::SendTo) + L"Vorgabe.lnk";
    EXPECT_NE(GetFileAttributesW(link.c_str()), INVALID_FILE_ATTRIBUTES);
    DeleteFileW(link.c_str());
}

TEST_F(SetupFormTest, CopyGoesIntoANewHexFolderAndTheShortcutIntoTheChosenFolder) {
    dir.AddFolder(L"40000000");
    for (int location : {0, 1}) {
        Open({0.5, 0.25 + location * 0.125});
        form->Fire(L"LocOpt", platform::Event::Click, {.index = location});
        Type(L"  Test Empf\u00E4nger  ");
        Ok();
        EXPECT_FALSE(form->Loaded());
        const std::wstring folder = form->CopyFolder();
        EXPECT_EQ(folder, dir.Path() + (location == 0 ? L"20000000" : L"30000000"));
        EXPECT_TRUE(std::regex_match(folder.substr(folder.size() - 8), std::wregex(L"^[0-9A-F]{8}$")));
        EXPECT_EQ(dir.Read(folder.substr(dir.Path().size()) + L"\\Nuvick.exe"), "MZ program");
        const std::wstring link = platform::SpecialFolderPath(location == 0 ? platform::SpecialFolder::SendTo
                                                                            : platform::SpecialFolder::Desktop) +
                                  L"Test Empf\u00E4nger.lnk";
        platform::ShellLink back;
        ASSERT_TRUE(platform::ReadShellLink(link, back)) << location;
        EXPECT_EQ(back.target, folder + L"\\Nuvick.exe");
        EXPECT_EQ(back.arguments, L"");
        DeleteFileW(link.c_str());
    }
    EXPECT_TRUE(boxes.Calls().empty());
}

// Another shortcut of that name leads to a copy of its own, with its settings: the set-up asks
// before it replaces it. No changes nothing and keeps the window for another name.
TEST_F(SetupFormTest, AnExistingShortcutIsReplacedOnlyWhenTheUserSaysSo) {
    const std::wstring link = platform::SpecialFolderPath(platform::SpecialFolder::SendTo) + L"Hans.lnk";
    const std::wstring earlierCopy = dir.Add(L"0000ABCD\\Nuvick.exe", "MZ earlier");
    ASSERT_TRUE(platform::CreateShellLink(link, {.target = earlierCopy}));
    const std::shared_ptr<void> removeAtEnd(nullptr, [&](void*) { DeleteFileW(link.c_str()); });
    const auto Target = [&] {
        platform::ShellLink back;
        return platform::ReadShellLink(link, back) ? back.target : L"";
    };
    Open({0.5});
    Type(L"Hans");
    boxes.Then(platform::vbNo);
    Ok();
    ASSERT_EQ(boxes.Calls().size(), 1u);
    EXPECT_EQ(boxes.Calls()[0].prompt,
              L"Die Verkn\u00FCpfung '" + link + L"' gibt es schon.\rSoll sie ersetzt werden?");
    EXPECT_EQ(boxes.Calls()[0].style, platform::vbYesNo | platform::vbQuestion | platform::vbDefaultButton2);
    EXPECT_EQ(boxes.Calls()[0].title, L"Nuvick");
    EXPECT_TRUE(form->Loaded());
    EXPECT_EQ(GetFocus(), form->Ctl<platform::TextBox>(L"Text1").hwnd());
    EXPECT_EQ(Target(), earlierCopy);
    EXPECT_EQ(dir.Names(), (std::set<std::wstring>{L"0000ABCD", L"Nuvick.exe"}));  // no copy made

    boxes.Then(platform::vbYes);
    Ok();
    EXPECT_FALSE(form->Loaded());
    EXPECT_EQ(Target(), dir.Path() + L"40000000\\Nuvick.exe");
}

// A shortcut that cannot be written (another program holds it, a full disk) is reported with the
// cause, and the copy made for it is taken away again.
TEST_F(SetupFormTest, AShortcutThatCannotBeWrittenNamesTheCause) {
    const std::wstring link = platform::SpecialFolderPath(platform::SpecialFolder::SendTo) + L"Grete.lnk";
    const std::wstring earlierCopy = dir.Add(L"0000ABCD\\Nuvick.exe", "MZ earlier");
    ASSERT_TRUE(platform::CreateShellLink(link, {.target = earlierCopy}));
    const std::shared_ptr<void> removeAtEnd(nullptr, [&](void*) { DeleteFileW(link.c_str()); });
    for (const auto fault : {platform::testkit::WriteFault::HeldOpen, platform::testkit::WriteFault::DiskFull}) {
        SCOPED_TRACE(platform::testkit::Name(fault));
        Open({0.5});
        Type(L"Grete");
        MsgBoxScript boxes;
        boxes.Then(platform::vbYes).Then(platform::vbOK);
        {
            const auto failing = platform::testkit::Cause(fault, link);
            Ok();
        }
        ASSERT_EQ(boxes.Calls().size(), 2u);
        EXPECT_EQ(boxes.Calls()[1].prompt, L"Die neue Verkn\u00FCpfung konnte nicht angelegt werden:\r" + link + L"\r" +
                                               platform::testkit::CauseOf(fault));
        EXPECT_EQ(boxes.Calls()[1].style, platform::vbCritical);
        EXPECT_EQ(dir.Names(), (std::set<std::wstring>{L"0000ABCD", L"Nuvick.exe"}));
    }
}

}  // namespace
