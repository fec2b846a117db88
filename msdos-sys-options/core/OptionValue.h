#pragma once
// An option's value as it is read from text: the old runtime's number at the start of the text
// (blanks are skipped anywhere, reading stops at the first character that cannot continue the
// number, and a text without one gives 0; "&H" and "&O" start hexadecimal and octal numbers).
#include <string_view>

namespace vortel {

// The value of an option as it is taken from MSDOS.SYS or a delay field: the number at the start
// of the first four characters, rounded to the nearest whole number (a half to the even one); an
// empty text or a value outside the option's range gives the option's default.
int OptionValueFromText(int index, std::string_view text);
// The same test for a delay field as it is left: only a value outside the range is refused, an
// empty field counts as 0.
bool DelayTextInRange(int index, std::string_view text);

}  // namespace vortel
