// The mail layer against the stand-in mail program, through the system's mapi32.dll.
#include "MailStandIn.h"
#include "SimpleMapi.h"

#include <gtest/gtest.h>

namespace {

using namespace platform::mail;
using platform::testkit::MailStandIn;

TEST(MailLayer, LogonResolveSendAndLogoffReachTheMailProgram) {
    MailStandIn standIn;
    {
        MailSession session;
        ASSERT_TRUE(session.Logon());
        MailRecipient resolved;
        ASSERT_TRUE(session.ResolveName(L"Max M\u00FCller", true, resolved));
        EXPECT_EQ(resolved.displayName, L"Max M\u00FCller (Stand-in)");
        EXPECT_EQ(resolved.address, L"MaxM\u00FCller@example.invalid");
        MailMessage m{L"Betreff", L"Zeile 1\r\nZeile 2", {L"Max", L"max@example.invalid"},
                      {{L"C:\\a b\\x.txt", L"x.txt", 0}, {L"C:\\y.doc", L"y.doc", 1}}};
        ASSERT_TRUE(session.Send(m));
    }
    const auto calls = standIn.Calls();
    ASSERT_EQ(calls.size(), 4u);
    EXPECT_EQ(calls[0], "Logon||1");
    EXPECT_EQ(calls[1], "ResolveName|Max M\xFCller|8|1");
    EXPECT_EQ(calls[2], "SendMail|0|1|Betreff|Zeile 1<CR><LF>Zeile 2|1:Max:SMTP:max@example.invalid;|"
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

TEST(MailLayer, NoRegisteredMailProgramIsSaidSo) {
    MailStandIn::NoMailProgram none;
    MailSession session;
    EXPECT_EQ(session.Logon().failed, MailStep::NoMailProgram);
}

}  // namespace
