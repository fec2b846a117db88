#pragma once
// One entry of a phone list, and the item text its list shows for it: the name, then a run of
// blanks that pushes the rest out of sight, code 1, the number, "~" and the zero-flag digit.
#include <string>

namespace wendal {

struct Entry {
    std::wstring name;    // the subscriber, surname first
    std::wstring number;  // international, beginning with the country code
    int zeroFlag = 1;     // 1: a national dial puts a "0" in front of the number
    bool operator==(const Entry&) const = default;
};

// Name and number without blanks at their ends and without code 1, NUL and line breaks, so that
// no value can move the fields of its item or of the entry's line in the file; the flag 0 or 1.
Entry MakeEntry(const std::wstring& name, const std::wstring& number, int zeroFlag);

// 150 blanks followed by the character with code 1.
const std::wstring& Sep();

// The text the list shows for the entry; the lists are in the order of these texts.
std::wstring ItemText(const Entry& entry);

// The parts of an item text.
std::wstring TeilnehmerName(const std::wstring& item);
std::wstring TelefonNummerMitZeroFlag(const std::wstring& item);
std::wstring TelefonNummer(const std::wstring& item);
int ZeroFlag(const std::wstring& item);

// Double quotes cannot be stored in the file: each becomes an apostrophe, in place.
void ExchangeQuotes(std::wstring& s);

}  // namespace wendal
