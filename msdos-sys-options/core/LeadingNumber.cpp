#include "msdos-sys-options/core/LeadingNumber.h"

#include "msdos-sys-options/core/OptionTable.h"
#include "toolbox/core/Digits.h"

#include <cmath>
#include <cstdlib>
#include <string>

namespace vortel {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n'; }

std::string WithoutBlanks(std::string_view text) {
    std::string out;
    for (char c : text)
        if (!IsBlank(c)) out += c;
    return out;
}

int DigitValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return 99;
}

double Radix(const std::string& s, size_t p, int base) {
    double value = 0;
    for (; p < s.size() && DigitValue(s[p]) < base; ++p) value = value * base + DigitValue(s[p]);
    return value;
}

double Decimal(const std::string& s) {
    size_t p = 0;
    bool negative = false;
    if (p < s.size() && (s[p] == '+' || s[p] == '-')) negative = s[p++] == '-';
    std::string digits;  // mantissa as written, for one correctly rounded conversion
    bool any = false;
    while (p < s.size() && toolbox::IsAsciiDigit(s[p])) digits += s[p++], any = true;
    if (p < s.size() && s[p] == '.') {
        digits += s[p++];
        while (p < s.size() && toolbox::IsAsciiDigit(s[p])) digits += s[p++], any = true;
    }
    if (!any) return 0;
    if (p < s.size() && (s[p] == 'e' || s[p] == 'E' || s[p] == 'd' || s[p] == 'D')) {
        size_t q = p + 1;
        std::string exponent = "e";
        if (q < s.size() && (s[q] == '+' || s[q] == '-')) exponent += s[q++];
        if (q < s.size() && toolbox::IsAsciiDigit(s[q])) {
            while (q < s.size() && toolbox::IsAsciiDigit(s[q])) exponent += s[q++];
            digits += exponent;
        }
    }
    const double value = std::strtod(digits.c_str(), nullptr);
    return negative ? -value : value;
}

}  // namespace

double LeadingNumber(std::string_view text) {
    const std::string s = WithoutBlanks(text);
    if (s.size() >= 2 && s[0] == '&') {
        if (s[1] == 'h' || s[1] == 'H') return Radix(s, 2, 16);
        if (s[1] == 'o' || s[1] == 'O') return Radix(s, 2, 8);
        return Radix(s, 1, 8);  // "&17" is octal as well
    }
    return Decimal(s);
}

namespace {

bool InRange(int index, double rounded) { return rounded >= MinVal(index) && rounded <= MaxVal(index); }

double ValueOfFirstFour(std::string_view text) {
    return std::nearbyint(LeadingNumber(text.substr(0, 4)));  // default rounding: half to even
}

}  // namespace

int OptionValueFromText(int index, std::string_view text) {
    if (text.empty()) return DefVal(index);
    const double value = ValueOfFirstFour(text);
    return InRange(index, value) ? static_cast<int>(value) : DefVal(index);
}

bool DelayTextInRange(int index, std::string_view text) { return InRange(index, ValueOfFirstFour(text)); }

}  // namespace vortel
