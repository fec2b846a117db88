#include "phone-book/core/NumberBuilding.h"

namespace wendal {

DialNumber BuildDialNumber(const Settings& s, const Entry& entry) {
    DialNumber dial;
    dial.prefix = (s.dialMode == 0 ? L"T" : L"P") + s.outsideLinePrefix;
    dial.number = entry.number;
    const std::wstring& own = s.ownCountryCode;
    if (!own.empty() && dial.number.compare(0, own.size(), own) == 0) {
        // A national number: the country code goes, a zero goes in front if the entry asks for it.
        dial.number.erase(0, own.size());
        dial.number.erase(0, dial.number.find_first_not_of(L' '));
        if (entry.zeroFlag != 0) dial.number.insert(0, L"0");
    } else {
        dial.prefix += s.internationalPrefix;
    }
    if (s.forwardAfterDial != 0) dial.number += L";D!," + s.forwardNumber;
    return dial;
}

std::wstring DialCommand(const Settings& s, const DialNumber& dial) {
    return L"\rAT" + s.extraModemCommands + L"D" + dial.prefix + dial.number + L";H0\r";
}

}  // namespace wendal
