#pragma once
// Building the message from the command line and the compose window's fields.
#include <functional>
#include <string>
#include <vector>

namespace nuvick {

// The command line split into items as the platform splits it: blanks and tabs separate,
// double quotes group (a quote inside is written as \"), backslashes are literal elsewhere.
std::vector<std::wstring> SplitCommandLine(const std::wstring& commandLine);

// What a plain folder listing finds for a command-line item.
struct ItemFacts {
    bool plainFile = false;  // an existing file, neither folder nor hidden nor system file
    std::wstring foundName;  // its last name component as listed; empty when nothing is there
};

struct Attachment {
    int position;       // 0 for the first attached file, counting attached files only
    std::wstring path;  // as it stood on the command line
    std::wstring name;  // the file's own name
};

struct AttachmentPlan {
    std::vector<Attachment> attachments;
    std::wstring listText;               // the "Anhang" box
    std::vector<std::wstring> refusals;  // one message per item that is not a plain file
};

AttachmentPlan PlanAttachments(const std::vector<std::wstring>& items,
                               const std::function<ItemFacts(const std::wstring&)>& inspect);

// "&Senden" is enabled when the address and the name hold a non-blank character together.
bool SendEnabled(const std::wstring& name, const std::wstring& address);

// The To recipient as sent: the address alone becomes the display name; a name without an
// address is resolved by the mail system.
struct RecipientPlan {
    std::wstring displayName;
    std::wstring address;  // empty: none set
    bool resolveName = false;
};
RecipientPlan PlanRecipient(const std::wstring& name, const std::wstring& address);

}  // namespace nuvick
