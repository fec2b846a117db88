#include "scanning-desk/core/DeskSettings.h"

#include "toolbox/core/Digits.h"

namespace dubrin {

namespace {
// A whole number with blanks around it and an optional sign, as the runtime converts text.
std::optional<long> WholeNumber(const std::wstring& text) {
    const auto first = text.find_first_not_of(L' ');
    if (first == std::wstring::npos) return std::nullopt;
    const auto last = text.find_last_not_of(L' ');
    size_t i = first;
    bool negative = false;
    if (text[i] == L'+' || text[i] == L'-') negative = text[i++] == L'-';
    if (i > last) return std::nullopt;
    long value = 0;
    for (; i <= last; ++i) {
        if (!toolbox::IsAsciiDigit(text[i])) return std::nullopt;
        value = value * 10 + (text[i] - L'0');
        if (value > 100000) return std::nullopt;  // far beyond any button
    }
    return negative ? -value : value;
}
}  // namespace

int OptionIndexFromSetting(const std::wstring& stored, int fallback) {
    const auto value = WholeNumber(stored);
    if (!value || *value < 0 || *value >= kOptionCount) return fallback;
    return static_cast<int>(*value);
}

std::optional<bool> ShowScannerSetup(int setupOpt, bool pageDisplayed) {
    switch (setupOpt) {
    case kSetupNever: return false;
    case kSetupFirstPage: return !pageDisplayed;
    case kSetupAlways: return true;
    default: return std::nullopt;
    }
}

bool RescanNoticeDue(const std::wstring& storedUnableToRescan) {
    const auto value = WholeNumber(storedUnableToRescan);
    return !value || *value == 0;
}

}  // namespace dubrin
