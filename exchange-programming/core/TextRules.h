#pragma once
// Small text rules of the program: trimming blanks, case in the Windows-1252 letters, and
// reading the leading number of a value.
#include "toolbox/core/Blanks.h"
#include "toolbox/core/TextCase.h"

#include <optional>
#include <string>

namespace telvix {

using toolbox::ToLower;
using toolbox::ToUpper;
using toolbox::TrimBlanks;

// The leading decimal number of a text (blanks before it allowed; sign, fraction and exponent
// read); a text without one gives 0.
double LeadingNumber(const std::wstring& text);
// Rounds to the nearest integer, halves to even.
double RoundHalfEven(double value);
// A settings number: the leading number rounded (halves to even); nothing when it does not
// fit 16 bits.
std::optional<int> ReadShort(const std::wstring& text);

}  // namespace telvix
