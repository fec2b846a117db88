// Nuvick.exe as a copy for one recipient starts it: two files on its command line, the fields
// filled in, "Senden" pressed; the stand-in mail program records the message.
#include "platform/testing/MailStandIn.h"
#include "platform/testing/TempFolder.h"
#include "platform/testing/UiDriver.h"

#include <gtest/gtest.h>

using namespace platform::testkit;

namespace {

std::string Narrow(const std::wstring& s) {
    std::string out;
    for (wchar_t c : s) out += static_cast<char>(c);
    return out;
}

TEST(ProgramTest, SendsTheDroppedFilesToTheRecipient) {
    MailStandIn mail;
    TempFolder dir;
    ASSERT_TRUE(CopyFileW(L"..\\bin\\Nuvick\\Nuvick.exe", (dir.Path() + L"Nuvick.exe").c_str(), FALSE));
    const std::wstring first = dir.Add(L"Brief.txt", "Hallo");
    const std::wstring second = dir.Add(L"Bild mit Blank.bmp", "BM");
    RunningProgram nuvick(dir.Path() + L"Nuvick.exe", first + L" \"" + second + L"\"");
    ASSERT_TRUE(nuvick.Started());
    HWND window = nuvick.WaitForWindow(L"Nuvick - Nachricht erstellen");
    ASSERT_NE(window, nullptr);
    const auto edits = ChildrenOfClass(window, L"Edit");
    ASSERT_EQ(edits.size(), 5u);  // name, address, subject, text, attachments
    EXPECT_EQ(TextOf(edits[4]), L"1: Brief.txt\r\n2: Bild mit Blank.bmp");
    SetText(edits[0], L"Max M\u00FCller");
    SetText(edits[1], L"max@example.invalid");
    SetText(edits[2], L"Unterlagen");
    SetText(edits[3], L"Anbei die Dateien.");
    Press(FindChild(window, L"&Senden"));
    DWORD code = 1;
    ASSERT_TRUE(nuvick.WaitForExit(std::chrono::seconds(10), &code));
    EXPECT_EQ(code, 0u);
    std::string send;
    for (const auto& c : mail.Calls())
        if (c.rfind("SendMail|", 0) == 0) send = c;
    EXPECT_EQ(send, "SendMail|0|1|Unterlagen|Anbei die Dateien.|1:Max M\xFCller:SMTP:max@example.invalid;|0:" +
                        Narrow(first) + ":Brief.txt;1:" + Narrow(second) + ":Bild mit Blank.bmp;");
    EXPECT_EQ(mail.Calls().back(), "Logoff|1");
    EXPECT_NE(dir.Read(L"Nuvick.ini").find("Name=Max M\xFCller\r\n"), std::string::npos);
}

// "\u03A9datei.txt" dropped with "Odatei.txt" beside it (a best fit to the ANSI code page makes the
// one the other), with a mail program that offers the Unicode entry point and one that does not.
TEST(ProgramTest, SendsTheDroppedFileItselfWhateverItsName) {
    struct Case {
        MailStandIn::Entry entry;
        const char* sentSubject;
        bool pathAsDropped;  // else its short form
    };
    const Case cases[] = {
        {MailStandIn::Entry::AnsiAndUnicode, "|Betreff \xCE\xA9|", true},
        {MailStandIn::Entry::Ansi, "|Betreff ?|", false},
    };
    for (const Case& c : cases) {
        const bool unicode = c.entry == MailStandIn::Entry::AnsiAndUnicode;
        MailStandIn mail(c.entry);
        TempFolder dir;
        ASSERT_TRUE(CopyFileW(L"..\\bin\\Nuvick\\Nuvick.exe", (dir.Path() + L"Nuvick.exe").c_str(), FALSE));
        const std::wstring omega = dir.Add(L"\u03A9datei.txt", "Dokument Omega");
        dir.Add(L"Odatei.txt", "ein anderes Dokument");
        RunningProgram nuvick(dir.Path() + L"Nuvick.exe", L"\"" + omega + L"\"");
        ASSERT_TRUE(nuvick.Started());
        HWND window = nuvick.WaitForWindow(L"Nuvick - Nachricht erstellen");
        ASSERT_NE(window, nullptr);
        const auto edits = ChildrenOfClass(window, L"Edit");
        ASSERT_EQ(edits.size(), 5u);
        EXPECT_EQ(TextOf(edits[4]), L"1: \u03A9datei.txt");
        SetText(edits[1], L"max@example.invalid");
        SetText(edits[2], L"Betreff \u03A9");
        Press(FindChild(window, L"&Senden"));
        ASSERT_TRUE(nuvick.WaitForExit(std::chrono::seconds(10)));
        const std::string send = mail.LastSend();
        EXPECT_EQ(send.rfind(unicode ? "SendMailW|" : "SendMail|", 0), 0u) << send;
        EXPECT_NE(send.find(c.sentSubject), std::string::npos) << send;
        const auto files = mail.LastSentFiles();
        ASSERT_EQ(files.size(), 1u) << send;
        EXPECT_EQ(files[0].content, "Dokument Omega") << send;
        EXPECT_EQ(files[0].path == omega, c.pathAsDropped) << send;
    }
}

}  // namespace
