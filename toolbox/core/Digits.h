#pragma once
// Numbers in the user's text and in files are read with the digits 0 to 9 only. The Windows
// runtime's iswdigit also calls "²" or "٣" a digit; such a character has no value 0 to 9, and
// a conversion that trusts the test reads a wrong number or throws.
namespace toolbox {

constexpr bool IsAsciiDigit(wchar_t c) { return c >= L'0' && c <= L'9'; }
// A narrow character of a Windows-1252 text: "²" (0xB2) is no digit either.
constexpr bool IsAsciiDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace toolbox
