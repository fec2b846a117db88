#pragma once
// The number a text begins with, read as the old runtime's number function reads it. Reading
// stops at the first character that cannot continue the number; a text without one gives 0.
// Spaces and tabs in front are skipped; one sign ("+" or "-") is read. Only the ASCII digits
// 0 to 9 count (toolbox/core/Digits.h): "²" or "٣" ends the number like any other character.
// The digits as written give one correctly rounded double: a number beyond a double's range
// gives infinity with its sign, one too close to 0 gives 0 (or the nearest tiny double).
#include <string_view>

namespace toolbox {

enum class Exponent {
    kNone,  // "1E3" is 1
    kE,     // "1E3" and "1e-3"; a letter without digits behind it ("1E", "1E+") is not read
    kEOrD,  // "1D3" as well, as the old runtime reads double-precision numbers
};

// What a program reads beyond the plain decimal number with a fraction ("-12.5").
struct NumberSyntax {
    bool fraction = true;                 // without it reading stops at the point: "3.9" is 3
    Exponent exponent = Exponent::kNone;  // the exponent letters read
    bool radixPrefixes = false;           // "&H1F" is 31, "&O17" and "&17" are 15 (no sign, no fraction)
    bool blanksAnywhere = false;          // spaces, tabs and line feeds left out wherever they stand: "1 2" is 12
};

// Everything the old runtime's number function reads.
inline constexpr NumberSyntax kRuntimeNumberSyntax{
    .exponent = Exponent::kEOrD, .radixPrefixes = true, .blanksAnywhere = true};

double LeadingNumber(std::wstring_view text, const NumberSyntax& syntax = {});
// A Windows-1252 text: a byte outside ASCII ends the number like any other character.
double LeadingNumber(std::string_view text, const NumberSyntax& syntax = {});

}  // namespace toolbox
