#pragma once
// The number the modem dials for an entry, and the one command line that dials it.
#include "phone-book/core/PhoneBook.h"

#include <string>

namespace wendal {

struct DialNumber {
    std::wstring prefix;  // "T" or "P", the outside-line prefix, for a foreign number the international prefix
    std::wstring number;  // as dialled, with the forwarding part when forwarding is on
    std::wstring Label() const { return prefix + number; }
};

DialNumber BuildDialNumber(const Settings& settings, const Entry& entry);

// CR, "AT", the extra commands, "D", prefix and number, ";H0", CR.
std::wstring DialCommand(const Settings& settings, const DialNumber& dial);

}  // namespace wendal
