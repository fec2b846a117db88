// The mail layer against the stand-in mail program that offers Simple MAPI's Unicode entry point.
#include "platform/mail/SimpleMapi.h"
#include "platform/testing/MailStandIn.h"
#include "platform/testing/TempFolder.h"

#include <gtest/gtest.h>

namespace {

using namespace platform::mail;
using platform::testkit::MailStandIn;
using platform::testkit::TempFolder;

TEST(MailLayerUnicode, TextsAndPathsGoAsTheyAre) {
    MailStandIn standIn(MailStandIn::Entry::AnsiAndUnicode);
    TempFolder dir;
    const std::wstring omega = dir.Add(L"\u03A9datei.txt", "Dokument Omega");
    dir.Add(L"Odatei.txt", "ein anderes Dokument");
    const std::wstring gone = dir.Path(L"\u03A9fehlt.txt");  // the mail program judges a missing file itself
    {
        MailSession session;
        ASSERT_TRUE(session.Logon());
        ASSERT_TRUE(session.Send({L"Betreff \u03A9",
                                  L"Zeile 1\r\n\u03A9",
                                  {L"\u03A9mega", L"max@example.invalid"},
                                  {{omega, L"\u03A9datei.txt", 0}, {gone, L"\u03A9fehlt.txt", 1}}}));
    }
    for (const std::string& call : standIn.Calls()) EXPECT_NE(call.rfind("SendMail|", 0), 0u) << call;
    const std::string send = standIn.LastSend();
    EXPECT_EQ(send.substr(0, send.rfind('|') + 1),
              "SendMailW|0|1|Betreff \xCE\xA9|Zeile 1<CR><LF>\xCE\xA9|1:\xCE\xA9mega:SMTP:max@example.invalid;|");
    const auto files = standIn.LastSentFiles();
    ASSERT_EQ(files.size(), 2u);
    EXPECT_EQ(files[0].path, omega);
    EXPECT_EQ(files[0].name, L"\u03A9datei.txt");
    EXPECT_EQ(files[0].content, "Dokument Omega");
    EXPECT_EQ(files[1].position, 1u);
    EXPECT_EQ(files[1].path, gone);
}

}  // namespace
