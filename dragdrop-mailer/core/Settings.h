#pragma once
// "Nuvick.ini", section [Nuvick]: the recipient, subject and text of the last message sent.
#include "toolbox/core/IniDocument.h"

#include <string>

namespace nuvick {

struct ComposeFields {
    std::wstring name;     // Name: the display name the mail system reported after the send
    std::wstring address;  // Adresse
    std::wstring subject;  // Betreff, as typed
    std::wstring text;     // Nachricht, in the line-break coding
};

ComposeFields ReadFields(const toolbox::IniDocument& ini);
void WriteFields(toolbox::IniDocument& ini, const ComposeFields& fields);

}  // namespace nuvick
