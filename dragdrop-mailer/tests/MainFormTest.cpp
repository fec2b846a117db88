// The compose window in-process, sending through the system's mapi32.dll to the stand-in mail program.
#include "dragdrop-mailer/shell/ItemFacts.h"
#include "dragdrop-mailer/shell/MainForm.h"
#include "dragdrop-mailer/shell/MainFormLayout.h"
#include "platform/testing/FileFaults.h"
#include "platform/testing/MailStandIn.h"
#include "platform/testing/TempFolder.h"
#include "platform/testing/TestSupport.h"

#include <gtest/gtest.h>

#include <memory>

using namespace nuvick;
using platform::testkit::MailStandIn;
using platform::testkit::MsgBoxScript;
using platform::testkit::TempFolder;

namespace {

class MainFormTest : public ::testing::Test {
protected:
    // Opens the window with these command-line items (names in the temp folder).
    void Open(const std::vector<std::wstring>& names) {
        std::vector<std::wstring> items;
        for (const auto& n : names) items.push_back(dir.Path() + n);
        form = std::make_unique<MainForm>(dir.Path(), items, InspectItem);
        form->PrepareMessage();
    }
    void Type(const wchar_t* box, const std::wstring& text) { form->Ctl<platform::TextBox>(box).SetText(text); }
    std::wstring Box(const wchar_t* box) { return form->Ctl<platform::TextBox>(box).Text(); }
    bool SendEnabled() { return form->Ctl<platform::Button>(L"Command1", kSend).Enabled(); }
    void Send() { form->Fire(L"Command1", platform::Event::Click, {.index = 0}); }
    std::string Path(const std::wstring& name) {
        std::string s;
        for (wchar_t c : dir.Path() + name) s += static_cast<char>(c);
        return s;
    }
    std::vector<std::string> SendCalls() {
        std::vector<std::string> sends;
        for (const auto& c : mail.Calls())
            if (c.rfind("SendMail|", 0) == 0) sends.push_back(c);
        return sends;
    }

    TempFolder dir;
    MailStandIn mail;
    MsgBoxScript boxes;
    std::unique_ptr<MainForm> form;
};

TEST_F(MainFormTest, FoldersAreRefusedAndFilesAttachedAtTheirPositions) {
    dir.AddFolder(L"Ordner");
    dir.Add(L"a.txt");
    dir.Add(L"b c.txt");
    boxes.Then(platform::vbOK).Then(platform::vbOK);
    Open({L"Ordner", L"a.txt", L"b c.txt", L"fehlt.txt"});
    EXPECT_EQ(form->Caption(), L"Nuvick - Nachricht erstellen");
    ASSERT_EQ(boxes.Calls().size(), 2u);
    EXPECT_EQ(boxes.Calls()[0].prompt,
              L"Verzeichnisse wie 'Ordner'k\u00F6nnen nicht an eine Nachricht angeh\u00E4ngt werden.");
    EXPECT_EQ(boxes.Calls()[0].style, platform::vbExclamation);
    EXPECT_EQ(boxes.Calls()[0].title, L"Nuvick");
    EXPECT_EQ(boxes.Calls()[1].prompt,
              L"Verzeichnisse wie ''k\u00F6nnen nicht an eine Nachricht angeh\u00E4ngt werden.");
    EXPECT_EQ(Box(L"Anhang"), L"2: a.txt\r\n3: b c.txt\r\n");
    EXPECT_FALSE(SendEnabled());
    Type(L"EmpfAdr", L"max@example.invalid");
    EXPECT_TRUE(SendEnabled());
    Send();
    const auto sends = SendCalls();
    ASSERT_EQ(sends.size(), 1u);
    EXPECT_EQ(sends[0].substr(sends[0].rfind('|') + 1),
              "0:" + Path(L"a.txt") + ":a.txt;1:" + Path(L"b c.txt") + ":b c.txt;");
    EXPECT_FALSE(form->Loaded());
    EXPECT_EQ(mail.Calls().back(), "Logoff|1");
}

TEST_F(MainFormTest, SendButtonFollowsNameAndAddress) {
    Open({});
    EXPECT_EQ(Box(L"Anhang"), L"");
    EXPECT_FALSE(SendEnabled());
    Type(L"EmpfName", L"   ");
    Type(L"EmpfAdr", L"  ");
    EXPECT_FALSE(SendEnabled());
    Type(L"EmpfName", L" x ");
    EXPECT_TRUE(SendEnabled());
    Type(L"EmpfName", L"");
    EXPECT_FALSE(SendEnabled());
}

TEST_F(MainFormTest, TheThreeRecipientCasesTrimmedTextsAndWhatIsStored) {
    struct Case {
        const wchar_t* name;
        const wchar_t* address;
        const char* sentRecipient;
        bool resolved;
        const wchar_t* storedName;
        const wchar_t* storedAddress;
    };
    const Case cases[] = {
        {L" Max ", L"  ", "1:Max (Stand-in):SMTP:Max@example.invalid;", true, L"Max (Stand-in)",
         L"Max@example.invalid"},
        {L"", L" max@example.invalid ", "1:max@example.invalid:;", false, L"max@example.invalid", L""},
        {L"Max M", L"max@example.invalid", "1:Max M:SMTP:max@example.invalid;", false, L"Max M",
         L"max@example.invalid"},
    };
    for (const auto& c : cases) {
        DeleteFileW((dir.Path() + L"Nuvick.ini").c_str());
        const size_t callsBefore = mail.Calls().size();
        Open({});
        Type(L"EmpfName", c.name);
        Type(L"EmpfAdr", c.address);
        Type(L"Betreff", L"  Hallo  ");
        Type(L"Nachricht", L"  Zeile 1\r\nZeile \\N 2  ");
        Send();
        const std::string what = testing::PrintToString(std::wstring(c.name) + L"/" + c.address);
        const std::string send = SendCalls().back();
        EXPECT_NE(send.find("|Hallo|Zeile 1<CR><LF>Zeile \\N 2|" + std::string(c.sentRecipient)), std::string::npos)
            << what << " " << send;
        bool resolveCalled = false;
        const auto calls = mail.Calls();
        for (size_t i = callsBefore; i < calls.size(); ++i)
            resolveCalled |= calls[i].rfind("ResolveName|Max|8|", 0) == 0;
        EXPECT_EQ(resolveCalled, c.resolved) << what;

        Open({});  // the next start offers what was stored
        EXPECT_EQ(Box(L"EmpfName"), c.storedName) << what;
        EXPECT_EQ(Box(L"EmpfAdr"), c.storedAddress) << what;
        EXPECT_EQ(Box(L"Betreff"), L"  Hallo  ") << what;
        EXPECT_EQ(Box(L"Nachricht"), L"  Zeile 1\r\nZeile \\N 2  ") << what;
        form->Unload();
    }
    EXPECT_TRUE(boxes.Calls().empty());
}

// A read-only file of the user's named as the settings' temporary file once was stays as it is.
TEST_F(MainFormTest, StoringLeavesTheUsersFileOfALikeName) {
    dir.Add(L"~Nuvick.ini.neu", "vom Benutzer");
    dir.SetReadOnly(L"~Nuvick.ini.neu", true);
    Open({});
    Type(L"EmpfAdr", L"max@example.invalid");
    Send();
    EXPECT_TRUE(boxes.Calls().empty());
    EXPECT_NE(dir.Read(L"Nuvick.ini").find("max@example.invalid"), std::string::npos);
    EXPECT_EQ(dir.Read(L"~Nuvick.ini.neu"), "vom Benutzer");
    EXPECT_EQ(dir.Names(), (std::set<std::wstring>{L"Nuvick.ini", L"~Nuvick.ini.neu"}));
    dir.SetReadOnly(L"~Nuvick.ini.neu", false);
}

// The settings file keeps each value on one line: a line break in the name the mail system
// reports cannot make the rest of it the stored address.
TEST_F(MainFormTest, ANameWithALineBreakIsStoredAsItsFirstLine) {
    for (const wchar_t* name : {L"x\nAdresse=y", L"x\r\nAdresse=y\r\n[Nuvick]\r\nBetreff=z"}) {
        DeleteFileW((dir.Path() + L"Nuvick.ini").c_str());
        Open({});
        Type(L"EmpfName", name);
        Type(L"EmpfAdr", L"max@example.invalid");
        Type(L"Betreff", L"Hallo");
        Send();
        ASSERT_FALSE(form->Loaded()) << testing::PrintToString(std::wstring(name));
        EXPECT_EQ(dir.Read(L"Nuvick.ini"),
                  "[Nuvick]\r\nName=x\r\nAdresse=max@example.invalid\r\nBetreff=Hallo\r\nNachricht=\r\n");
        Open({});
        EXPECT_EQ(Box(L"EmpfName"), L"x");
        EXPECT_EQ(Box(L"EmpfAdr"), L"max@example.invalid");
        EXPECT_EQ(Box(L"Betreff"), L"Hallo");
        form->Unload();
    }
    EXPECT_TRUE(boxes.Calls().empty());
}

TEST_F(MainFormTest, FailingMailStepsAreReportedAndNothingIsStored) {
    struct Case {
        const char* failing;
        const wchar_t* name;
        const wchar_t* message;
    };
    const Case cases[] = {
        {"SendMail", L"Max M", L"Die Nachricht konnte nicht gesendet werden (Fehler 2)."},
        {"ResolveName", L"Max", L"Der Empf\u00E4nger ist dem Mail-System unbekannt (Fehler 14)."},
    };
    for (const auto& c : cases) {
        Open({});
        Type(L"EmpfName", c.name);
        Type(L"EmpfAdr", c.failing == std::string("SendMail") ? L"max@example.invalid" : L"");
        mail.Fail(c.failing);
        boxes.Then(platform::vbOK);
        Send();
        ASSERT_FALSE(boxes.Calls().empty()) << c.failing;
        EXPECT_EQ(boxes.Calls().back().prompt, c.message);
        EXPECT_EQ(boxes.Calls().back().style, platform::vbCritical);
        EXPECT_TRUE(form->Loaded()) << c.failing;
        EXPECT_FALSE(dir.Exists(L"Nuvick.ini")) << c.failing;
        mail.Fail("");
        form->Unload();
    }
}

// Settings that cannot be stored after a send (held open, read-only, a full disk) are reported
// with the cause; the file stays as it was.
TEST_F(MainFormTest, SettingsThatCannotBeStoredNameTheCause) {
    const std::wstring ini = dir.Add(L"Nuvick.ini", "[Nuvick]\r\nName=Alt\r\n");
    for (const auto fault : platform::testkit::kWriteFaults) {
        SCOPED_TRACE(platform::testkit::Name(fault));
        Open({});
        Type(L"EmpfName", L"Max M");
        Type(L"EmpfAdr", L"max@example.invalid");
        const size_t before = boxes.Calls().size();
        boxes.Then(platform::vbOK);
        {
            const auto failing = platform::testkit::Cause(fault, ini);
            Send();
        }
        ASSERT_EQ(boxes.Calls().size(), before + 1);
        EXPECT_EQ(boxes.Calls().back().prompt,
                  L"Die Nachricht ist gesendet, aber die Einstellungen konnten nicht gespeichert werden:\r" + ini +
                      L"\r" + platform::testkit::CauseOf(fault));
        EXPECT_EQ(boxes.Calls().back().style, platform::vbCritical);
        EXPECT_EQ(dir.Read(L"Nuvick.ini"), "[Nuvick]\r\nName=Alt\r\n");
    }
}

// Settings that are there but cannot be read at start (held open by another program, a folder of
// that name) are reported with their cause; the fields stay empty, and the send leaves the file as
// it was, even once it can be read again.
TEST_F(MainFormTest, SettingsThatCannotBeReadAreReportedAndNeverWrittenOver) {
    const std::wstring path = dir.Path(L"Nuvick.ini");
    const std::string stored =
        "[Nuvick]\r\nName=Alt\r\nAdresse=alt@example.invalid\r\nBetreff=Gr\xFC\xDF"
        "e\r\n";
    for (const auto fault : platform::testkit::kReadFaults) {
        SCOPED_TRACE(platform::testkit::Name(fault));
        platform::testkit::UnreadableFile unreadable(fault, path, stored);
        MsgBoxScript boxes;
        boxes.Then(platform::vbOK).WhileOpen([&](const platform::MsgBoxCall&) {
            unreadable.Release();  // the other program lets go
        });
        Open({});
        ASSERT_EQ(boxes.Calls().size(), 1u);
        EXPECT_EQ(boxes.Calls()[0].prompt, L"Die Einstellungen in \"" + path +
                                               L"\" k\u00F6nnen nicht gelesen werden.\r" +
                                               platform::testkit::CauseOf(fault) +
                                               L"\rDie Felder bleiben leer. Die Einstellungen werden nach dem "
                                               L"Senden nicht gespeichert, damit die Datei unver\u00E4ndert bleibt.");
        EXPECT_EQ(boxes.Calls()[0].style, platform::vbExclamation);
        EXPECT_EQ(boxes.Calls()[0].title, L"Nuvick");
        EXPECT_EQ(Box(L"EmpfName"), L"");
        Type(L"EmpfAdr", L"max@example.invalid");
        const size_t sent = SendCalls().size();
        Send();
        EXPECT_FALSE(form->Loaded());
        EXPECT_EQ(SendCalls().size(), sent + 1);
        EXPECT_EQ(boxes.Calls().size(), 1u);
        EXPECT_TRUE(unreadable.Untouched());
    }
}

TEST_F(MainFormTest, RefusedLogonAndMissingMailProgramAreReported) {
    mail.Fail("Logon");
    boxes.Then(platform::vbOK).Then(platform::vbOK).Then(platform::vbOK);
    Open({});
    ASSERT_EQ(boxes.Calls().size(), 1u);
    EXPECT_EQ(boxes.Calls()[0].prompt, L"Die Anmeldung beim Mail-System ist fehlgeschlagen (Fehler 3).");
    form->Unload();
    {
        MailStandIn::NoMailProgram none;
        Open({});
        Type(L"EmpfAdr", L"max@example.invalid");
        Send();
    }
    ASSERT_EQ(boxes.Calls().size(), 3u);
    EXPECT_EQ(boxes.Calls()[1].prompt, boxes.Calls()[2].prompt);
    EXPECT_EQ(boxes.Calls()[2].prompt.rfind(L"Auf diesem Rechner ist kein Mail-Programm eingerichtet.", 0), 0u);
    EXPECT_TRUE(form->Loaded());
    EXPECT_FALSE(dir.Exists(L"Nuvick.ini"));
}

// U+03A9 (omega) has no place in Windows-1252: a best fit made "\u03A9datei.txt" the other file
// "Odatei.txt" beside it. The stand-in here offers no Unicode entry point.
TEST_F(MainFormTest, ADroppedFileTheCodePageCannotSpellGoesItselfNeverItsLookAlike) {
    dir.Add(L"\u03A9datei.txt", "Dokument Omega");
    dir.Add(L"Odatei.txt", "ein anderes Dokument");
    Open({L"\u03A9datei.txt"});
    EXPECT_EQ(Box(L"Anhang"), L"1: \u03A9datei.txt");
    Type(L"EmpfAdr", L"max@example.invalid");
    Type(L"Betreff", L"Betreff \u03A9");
    Send();
    const auto files = mail.LastSentFiles();
    ASSERT_EQ(files.size(), 1u);
    EXPECT_EQ(files[0].content, "Dokument Omega");  // through the short form of its path
    EXPECT_NE(mail.LastSend().find("|Betreff ?|"), std::string::npos) << mail.LastSend();
    EXPECT_TRUE(boxes.Calls().empty());
    EXPECT_FALSE(form->Loaded());
}

TEST_F(MainFormTest, AFileWhosePathCannotBeGivenToTheMailProgramIsRefusedByName) {
    dir.Add(L"\u03A9datei.txt", "Dokument Omega");
    dir.Add(L"Odatei.txt", "ein anderes Dokument");
    Open({L"\u03A9datei.txt"});
    DeleteFileW(dir.Path(L"\u03A9datei.txt").c_str());  // gone before the send: no short form either
    Type(L"EmpfAdr", L"max@example.invalid");
    boxes.Then(platform::vbOK);
    Send();
    ASSERT_EQ(boxes.Calls().size(), 1u);
    EXPECT_EQ(boxes.Calls()[0].prompt, L"Die Datei '" + dir.Path(L"\u03A9datei.txt") +
                                           L"' kann nicht angeh\u00E4ngt werden: Das Mail-Programm kann ihren Namen "
                                           L"nicht lesen.\rDie Nachricht wurde nicht gesendet.");
    EXPECT_EQ(boxes.Calls()[0].style, platform::vbCritical);
    EXPECT_EQ(mail.LastSend(), "");
    EXPECT_TRUE(form->Loaded());
    EXPECT_FALSE(dir.Exists(L"Nuvick.ini"));
}

TEST_F(MainFormTest, ACancelledLogonOrNameDialogEndsQuietlyWithTheWindowOpen) {
    constexpr unsigned long kUserAbort = 1;
    mail.Fail("Logon", kUserAbort);
    Open({});
    Type(L"EmpfAdr", L"max@example.invalid");
    Send();  // the logon is offered again and cancelled again
    mail.Fail("ResolveName", kUserAbort);
    Type(L"EmpfName", L"Max");
    Type(L"EmpfAdr", L"");
    Send();
    EXPECT_TRUE(boxes.Calls().empty());
    EXPECT_TRUE(form->Loaded());
    EXPECT_EQ(mail.LastSend(), "");
    EXPECT_FALSE(dir.Exists(L"Nuvick.ini"));
    mail.Fail("");
    Send();  // and the message can still be sent
    EXPECT_NE(mail.LastSend(), "");
    EXPECT_FALSE(form->Loaded());
}

}  // namespace

TEST_F(MainFormTest, EscapeInTheMessageOrAttachmentsKeepsTheWindowAndTabLeavesThem) {
    using platform::testkit::PressKey;
    dir.Add(L"a.txt");
    Open({L"a.txt"});
    Type(L"EmpfName", L"Anna");
    Type(L"EmpfAdr", L"anna@example.org");
    Type(L"Betreff", L"Hallo");
    Type(L"Nachricht", L"Text");
    const HWND frame = form->Ctl<platform::Frame>(L"Frame1").hwnd();
    for (const wchar_t* box : {L"Nachricht", L"Anhang"}) {
        SetFocus(form->Ctl<platform::TextBox>(box).hwnd());
        PressKey(VK_ESCAPE);
        ASSERT_TRUE(form->Loaded()) << box;
        EXPECT_TRUE(IsWindow(frame)) << box;
        EXPECT_EQ(Box(L"EmpfName"), L"Anna") << box;
        EXPECT_EQ(Box(L"Nachricht"), L"Text") << box;
        EXPECT_TRUE(SendEnabled()) << box;
    }
    // The tab order goes on from the text to the attachments and the send button, and back.
    const HWND send = form->Ctl<platform::Button>(L"Command1", kSend).hwnd();
    SetFocus(form->Ctl<platform::TextBox>(L"Nachricht").hwnd());
    PressKey(VK_TAB);
    EXPECT_EQ(platform::testkit::KeyFocus(), form->Ctl<platform::TextBox>(L"Anhang").hwnd());
    PressKey(VK_TAB);
    EXPECT_EQ(platform::testkit::KeyFocus(), send);
    PressKey(VK_TAB, platform::vbShiftMask);
    PressKey(VK_TAB, platform::vbShiftMask);
    EXPECT_EQ(platform::testkit::KeyFocus(), form->Ctl<platform::TextBox>(L"Nachricht").hwnd());
    EXPECT_EQ(Box(L"Nachricht"), L"Text");
    EXPECT_TRUE(mail.Calls().empty() || SendCalls().empty());
}
