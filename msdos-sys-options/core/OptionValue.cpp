#include "msdos-sys-options/core/OptionValue.h"

#include "msdos-sys-options/core/OptionTable.h"
#include "toolbox/core/LeadingNumber.h"

#include <cmath>

namespace vortel {

namespace {

bool InRange(int index, double rounded) { return rounded >= MinVal(index) && rounded <= MaxVal(index); }

double ValueOfFirstFour(std::string_view text) {
    // default rounding: half to even
    return std::nearbyint(toolbox::LeadingNumber(text.substr(0, 4), toolbox::kRuntimeNumberSyntax));
}

}  // namespace

int OptionValueFromText(int index, std::string_view text) {
    if (text.empty()) return DefVal(index);
    const double value = ValueOfFirstFour(text);
    return InRange(index, value) ? static_cast<int>(value) : DefVal(index);
}

bool DelayTextInRange(int index, std::string_view text) { return InRange(index, ValueOfFirstFour(text)); }

}  // namespace vortel
