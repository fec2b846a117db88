#pragma once
// Registers the tests' stand-in mail program (a Simple MAPI provider DLL of ours) as the
// system's mail program while it lives, and reads back the calls it received.
#include <string>
#include <vector>

namespace platform::testkit {

class MailStandIn {
public:
    MailStandIn();   // registered, logging into a fresh file, failing nothing
    ~MailStandIn();  // the earlier mail program registration is back
    MailStandIn(const MailStandIn&) = delete;
    MailStandIn& operator=(const MailStandIn&) = delete;

    // Lets one call fail from now on: "Logon", "ResolveName", "SendMail"; empty: none.
    void Fail(const std::string& call);
    // The calls so far, one line each ("SendMail|flags|session|subject|note|recipients|files").
    std::vector<std::string> Calls() const;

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
