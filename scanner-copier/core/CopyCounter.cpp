#include "scanner-copier/core/CopyCounter.h"

#include <algorithm>

namespace skovel {

namespace {
constexpr int kLeftButton = 1;
constexpr int kRightButton = 2;
}  // namespace

int ClampCopies(int copies) { return std::clamp(copies, kMinCopies, kMaxCopies); }

std::wstring CounterText(int copies) {
    const std::wstring text = L"0" + std::to_wstring(copies);
    return text.substr(text.size() - 2);
}

CounterClick ClickCounter(int copies, int button) {
    if (button == kLeftButton) {
        if (copies >= kMaxCopies) return {copies, true};
        return {ClampCopies(copies + 1), false};
    }
    if (button == kRightButton) {
        if (copies <= kMinCopies) return {copies, true};
        return {ClampCopies(copies - 1), false};
    }
    return {copies, false};
}

}  // namespace skovel
