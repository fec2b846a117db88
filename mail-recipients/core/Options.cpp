#include "mail-recipients/core/Options.h"

#include "toolbox/core/Digits.h"

#include <cmath>

namespace brevix {

double OptionNumber(std::wstring_view text) {
    size_t i = 0;
    while (i < text.size() && (text[i] == L' ' || text[i] == L'\t')) ++i;
    std::string number;
    if (i < text.size() && (text[i] == L'+' || text[i] == L'-')) number += static_cast<char>(text[i++]);
    bool digits = false;
    while (i < text.size() && toolbox::IsAsciiDigit(text[i])) number += static_cast<char>(text[i++]), digits = true;
    if (i < text.size() && text[i] == L'.') {
        number += '.';
        ++i;
        while (i < text.size() && toolbox::IsAsciiDigit(text[i])) number += static_cast<char>(text[i++]), digits = true;
    }
    if (!digits) return 0;
    return std::strtod(number.c_str(), nullptr);
}

std::wstring OptionText(double value) { return std::to_wstring(RoundHalfEven(value)); }

long RoundHalfEven(double value) { return std::lrint(value); }  // default rounding mode: to even

std::optional<Position> StoredPosition(double x, double y, float screenWidth, float screenHeight, float formWidth,
                                       float formHeight) {
    if (x < 1 || x > screenWidth - formWidth || y < 1 || y > screenHeight - formHeight) return std::nullopt;
    return Position{static_cast<float>(x), static_cast<float>(y)};
}

int AlwaysOnTopState(double stored) {
    if (stored < 0 || stored > 1) stored = 0;
    return static_cast<int>(RoundHalfEven(stored));
}

int StartClient(double stored, int clientCount) {
    if (clientCount <= 0) return -1;
    if (stored < 0 || stored > clientCount - 1) stored = 0;
    return static_cast<int>(RoundHalfEven(stored));
}

}  // namespace brevix
