#pragma once
// Registers the tests' stand-in mail program (a Simple MAPI provider DLL of ours) as the
// system's mail program while it lives, and reads back the calls it received.
#include <string>
#include <vector>

namespace platform::testkit {

class MailStandIn {
public:
    // Which entry points for sending the stand-in offers: MAPISendMail only, or MAPISendMailW too.
    // The system's mapi32.dll keeps the mail program it loaded first for the whole process.
    enum class Entry { Ansi, AnsiAndUnicode };

    explicit MailStandIn(Entry entry = Entry::Ansi);  // registered, logging into a fresh file, failing nothing
    ~MailStandIn();                                   // the earlier mail program registration is back
    MailStandIn(const MailStandIn&) = delete;
    MailStandIn& operator=(const MailStandIn&) = delete;

    // Lets one call fail from now on: "Logon", "ResolveName", "SendMail" (either entry point); empty:
    // none. The code is the call's usual failure unless one is given (1: the user cancelled).
    void Fail(const std::string& call, unsigned long code = 0);
    // The calls so far, one line each ("SendMail|flags|session|subject|note|recipients|files",
    // texts as received; "SendMailW|..." with its texts in UTF-8).
    std::vector<std::string> Calls() const;

    // One attachment of the last send as the mail program received it, texts back in UTF-16, and
    // what the mail program finds at its path (empty when nothing is there).
    struct SentFile {
        unsigned long position;
        std::wstring path;
        std::wstring name;
        std::string content;
    };
    // The last send (either entry point): its line, empty when nothing was sent, and its files.
    std::string LastSend() const;
    std::vector<SentFile> LastSentFiles() const;

    // No mail program registered at all, while it lives.
    struct NoMailProgram {
        NoMailProgram();
        ~NoMailProgram();
        std::wstring previous;
    };

private:
    std::wstring log_;
    std::wstring previousClient_;
};

}  // namespace platform::testkit
