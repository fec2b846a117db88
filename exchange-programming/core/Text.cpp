#include "exchange-programming/core/Text.h"

#include <cmath>
#include <cstdlib>

namespace telvix {

double LeadingNumber(const std::wstring& text) {
    size_t i = text.find_first_not_of(L" \t");
    if (i == std::wstring::npos) return 0;
    std::string number;
    auto digits = [&] {
        bool any = false;
        for (; i < text.size() && text[i] >= L'0' && text[i] <= L'9'; ++i, any = true)
            number += static_cast<char>(text[i]);
        return any;
    };
    if (text[i] == L'+' || text[i] == L'-') number += static_cast<char>(text[i++]);
    bool any = digits();
    if (i < text.size() && text[i] == L'.') {
        number += '.';
        ++i;
        any = digits() || any;
    }
    if (!any) return 0;
    if (i + 1 < text.size() && (text[i] == L'E' || text[i] == L'e')) {
        std::string mantissa = number;
        size_t back = i;
        number += 'e';
        ++i;
        if (text[i] == L'+' || text[i] == L'-') number += static_cast<char>(text[i++]);
        if (!digits()) {
            number = mantissa;
            i = back;
        }
    }
    return std::strtod(number.c_str(), nullptr);
}

double RoundHalfEven(double value) { return std::nearbyint(value); }  // default rounding mode: to even

std::optional<int> ReadShort(const std::wstring& text) {
    const double rounded = RoundHalfEven(LeadingNumber(text));
    if (!(rounded >= -32768 && rounded <= 32767)) return std::nullopt;
    return static_cast<int>(rounded);
}

}  // namespace telvix
