#include "toolbox/core/LeadingNumber.h"

#include "toolbox/core/Digits.h"

#include <cstdlib>
#include <string>
#include <type_traits>

namespace toolbox {
namespace {

// The text from where the number may start, up to its first character outside ASCII (no number
// goes on past it), without the blanks the syntax skips.
template <typename Char>
std::string Candidate(std::basic_string_view<Char> text, const NumberSyntax& syntax) {
    size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    std::string s;
    for (; i < text.size(); ++i) {
        const auto code = static_cast<std::make_unsigned_t<Char>>(text[i]);
        if (code >= 0x80) break;
        const char c = static_cast<char>(code);
        if (syntax.blanksAnywhere && (c == ' ' || c == '\t' || c == '\n')) continue;
        s += c;
    }
    return s;
}

int DigitValue(char c) {
    if (IsAsciiDigit(c)) return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return 99;
}

double Radix(std::string_view digits, int base) {
    double value = 0;
    for (size_t p = 0; p < digits.size() && DigitValue(digits[p]) < base; ++p)
        value = value * base + DigitValue(digits[p]);
    return value;
}

bool IsExponentLetter(char c, Exponent exponent) {
    if (exponent == Exponent::kNone) return false;
    return c == 'e' || c == 'E' || (exponent == Exponent::kEOrD && (c == 'd' || c == 'D'));
}

double Decimal(std::string_view s, const NumberSyntax& syntax) {
    size_t p = 0;
    std::string number;  // as written, for one correctly rounded conversion
    bool any = false;
    auto digits = [&](std::string& to) {
        while (p < s.size() && IsAsciiDigit(s[p])) to += s[p++], any = true;
    };
    if (p < s.size() && (s[p] == '+' || s[p] == '-')) number += s[p++];
    digits(number);
    if (syntax.fraction && p < s.size() && s[p] == '.') {
        number += s[p++];
        digits(number);
    }
    if (!any) return 0;
    if (p < s.size() && IsExponentLetter(s[p], syntax.exponent)) {
        ++p;
        std::string exponent = "e";
        if (p < s.size() && (s[p] == '+' || s[p] == '-')) exponent += s[p++];
        if (p < s.size() && IsAsciiDigit(s[p])) {
            digits(exponent);
            number += exponent;
        }
    }
    return std::strtod(number.c_str(), nullptr);
}

template <typename Char>
double Read(std::basic_string_view<Char> text, const NumberSyntax& syntax) {
    const std::string s = Candidate(text, syntax);
    if (syntax.radixPrefixes && !s.empty() && s[0] == '&') {
        const std::string_view rest = std::string_view(s).substr(1);
        if (!rest.empty() && (rest[0] == 'h' || rest[0] == 'H')) return Radix(rest.substr(1), 16);
        if (!rest.empty() && (rest[0] == 'o' || rest[0] == 'O')) return Radix(rest.substr(1), 8);
        return Radix(rest, 8);  // "&17" is octal as well
    }
    return Decimal(s, syntax);
}

}  // namespace

double LeadingNumber(std::wstring_view text, const NumberSyntax& syntax) { return Read(text, syntax); }

double LeadingNumber(std::string_view text, const NumberSyntax& syntax) { return Read(text, syntax); }

}  // namespace toolbox
