#include "mail-recipients/core/Options.h"

#include "toolbox/core/LeadingNumber.h"

#include <cmath>

namespace brevix {

double OptionNumber(std::wstring_view text) { return toolbox::LeadingNumber(text); }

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
