#pragma once
// An entry lives in its list box as one item text: the name, then a run of blanks that
// pushes the rest out of sight, code 1, the number, "~" and the zero-flag digit.
#include <string>

namespace wendal {

// 150 blanks followed by the character with code 1.
const std::wstring& Sep();

// Name and number without blanks at their ends and without code 1, NUL and line breaks, so that
// no value can move the fields of its item or of the entry's line in the file.
std::wstring MakeItem(const std::wstring& name, const std::wstring& number, int zeroFlag);

std::wstring TeilnehmerName(const std::wstring& item);
std::wstring TelefonNummerMitZeroFlag(const std::wstring& item);
std::wstring TelefonNummer(const std::wstring& item);
int ZeroFlag(const std::wstring& item);

// Double quotes cannot be stored in the file: each becomes an apostrophe, in place.
void ExchangeQuotes(std::wstring& s);

}  // namespace wendal
