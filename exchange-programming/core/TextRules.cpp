#include "exchange-programming/core/TextRules.h"

#include "toolbox/core/LeadingNumber.h"

#include <cmath>

namespace telvix {

double LeadingNumber(const std::wstring& text) {
    return toolbox::LeadingNumber(text, {.exponent = toolbox::Exponent::kE});
}

double RoundHalfEven(double value) { return std::nearbyint(value); }  // default rounding mode: to even

std::optional<int> ReadShort(const std::wstring& text) {
    const double rounded = RoundHalfEven(LeadingNumber(text));
    if (!(rounded >= -32768 && rounded <= 32767)) return std::nullopt;
    return static_cast<int>(rounded);
}

}  // namespace telvix
