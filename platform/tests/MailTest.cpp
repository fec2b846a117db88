// The mail layer against the stand-in mail program, through the system's mapi32.dll.
#include "platform/mail/SimpleMapi.h"
#include "platform/testing/MailStandIn.h"
#include "platform/testing/TempFolder.h"

#include <gtest/gtest.h>

namespace {

using namespace platform::mail;
using platform::testkit::MailStandIn;
using platform::testkit::TempFolder;

TEST(MailLayer, LogonResolveSendAndLogoffReachTheMailProgram) {
    MailStandIn standIn;
    {
        MailSession session;
        ASSERT_TRUE(session.Logon());
        MailRecipient resolved;
        ASSERT_TRUE(session.ResolveName(L"Max M\u00FCller", true, resolved));
        EXPECT_EQ(resolved.displayName, L"Max M\u00FCller (Stand-in)");
        EXPECT_EQ(resolved.address, L"MaxM\u00FCller@example.invalid");
        MailMessage m{L"Betreff",
                      L"Zeile 1\r\nZeile 2",
                      {L"Max", L"max@example.invalid"},
                      {{L"C:\\a b\\x.txt", L"x.txt", 0}, {L"C:\\y.doc", L"y.doc", 1}}};
        ASSERT_TRUE(session.Send(m));
    }
    const auto calls = standIn.Calls();
    ASSERT_EQ(calls.size(), 4u);
    EXPECT_EQ(calls[0], "Logon||1");
    EXPECT_EQ(calls[1], "ResolveName|Max M\xFCller|8|1");
    EXPECT_EQ(calls[2],
              "SendMail|0|1|Betreff|Zeile 1<CR><LF>Zeile 2|1:Max:SMTP:max@example.invalid;|"
              "0:C:\\a b\\x.txt:x.txt;1:C:\\y.doc:y.doc;");
    EXPECT_EQ(calls[3], "Logoff|1");
}

TEST(MailLayer, EveryFailingStepIsReportedWithItsCode) {
    MailStandIn standIn;
    {
        standIn.Fail("Logon");
        MailSession session;
        const MailResult r = session.Logon();
        EXPECT_EQ(r.failed, MailStep::Logon);
        EXPECT_EQ(r.code, 3u);
        EXPECT_FALSE(session.LoggedOn());
    }
    MailSession session;
    standIn.Fail("");
    ASSERT_TRUE(session.Logon());
    standIn.Fail("ResolveName");
    MailRecipient resolved;
    EXPECT_EQ(session.ResolveName(L"Niemand", false, resolved).failed, MailStep::Resolve);
    standIn.Fail("SendMail");
    EXPECT_EQ(session.Send({L"s", L"t", {L"a@example.invalid", L""}, {}}).failed, MailStep::Send);
}

TEST(MailLayer, ACancelledDialogIsToldApartFromAFailure) {
    MailStandIn standIn;
    MailSession session;
    standIn.Fail("Logon", MailResult::kUserAbort);
    EXPECT_TRUE(session.Logon().Cancelled());
    standIn.Fail("Logon");
    EXPECT_FALSE(session.Logon().Cancelled());
    standIn.Fail("");
    ASSERT_TRUE(session.Logon());
    MailRecipient resolved;
    standIn.Fail("ResolveName", MailResult::kUserAbort);
    const MailResult cancelled = session.ResolveName(L"Max", true, resolved);
    EXPECT_EQ(cancelled.failed, MailStep::Resolve);
    EXPECT_TRUE(cancelled.Cancelled());
    standIn.Fail("ResolveName");
    EXPECT_FALSE(session.ResolveName(L"Max", true, resolved).Cancelled());
}

// The stand-in here offers no Unicode entry point. U+03A9 (omega) has no place in Windows-1252;
// a best fit would make it "O", and the path that of the other file beside it.
TEST(MailLayer, WithoutAUnicodeEntryNothingGoesAsALookAlike) {
    MailStandIn standIn;
    TempFolder dir;
    const std::wstring omega = dir.Add(L"\u03A9datei.txt", "Dokument Omega");
    dir.Add(L"Odatei.txt", "ein anderes Dokument");
    {
        MailSession session;
        ASSERT_TRUE(session.Logon());
        MailRecipient resolved;
        ASSERT_TRUE(session.ResolveName(L"\u03A9mega", false, resolved));
        ASSERT_TRUE(session.Send({L"Betreff \u03A9",
                                  L"Text \u03A9",
                                  {L"\u03A9mega", L"\u03A9@example.invalid"},
                                  {{omega, L"\u03A9datei.txt", 0}, {dir.Add(L"\u00E4.txt"), L"\u00E4.txt", 1}}}));
    }
    EXPECT_EQ(standIn.Calls()[1], "ResolveName|?mega|0|1");
    const std::string send = standIn.LastSend();
    EXPECT_EQ(send.substr(0, send.rfind('|') + 1), "SendMail|0|1|Betreff ?|Text ?|1:?mega:SMTP:?@example.invalid;|");
    const auto files = standIn.LastSentFiles();
    ASSERT_EQ(files.size(), 2u);
    // The path goes as the file's short form (Wine makes one for every name that is no 8.3 name).
    wchar_t shortPath[MAX_PATH] = {};
    ASSERT_NE(GetShortPathNameW(omega.c_str(), shortPath, MAX_PATH), 0u);
    EXPECT_EQ(files[0].path, shortPath);
    EXPECT_EQ(files[0].content, "Dokument Omega");
    EXPECT_EQ(files[0].name, L"?datei.txt");
    EXPECT_EQ(files[1].path, dir.Path(L"\u00E4.txt"));  // what the code page spells goes as it is
    EXPECT_EQ(files[1].name, L"\u00E4.txt");
}

TEST(MailLayer, APathWithoutASpellableFormIsRefusedByNameAndNothingIsSent) {
    MailStandIn standIn;
    TempFolder dir;
    dir.Add(L"Odatei.txt", "ein anderes Dokument");
    const std::wstring gone = dir.Path(L"\u03A9datei.txt");  // no file, so no short form either
    MailSession session;
    ASSERT_TRUE(session.Logon());
    const MailResult r =
        session.Send({L"s", L"t", {L"a@example.invalid", L""}, {{dir.Add(L"a.txt"), L"a.txt", 0}, {gone, L"x", 1}}});
    EXPECT_EQ(r.failed, MailStep::AttachmentName);
    EXPECT_EQ(r.file, gone);
    EXPECT_FALSE(r.Cancelled());
    EXPECT_EQ(standIn.LastSend(), "");
}

TEST(MailLayer, NoRegisteredMailProgramIsSaidSo) {
    MailStandIn::NoMailProgram none;
    MailSession session;
    EXPECT_EQ(session.Logon().failed, MailStep::NoMailProgram);
}

}  // namespace
