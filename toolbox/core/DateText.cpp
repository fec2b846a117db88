#include "toolbox/core/DateText.h"

namespace toolbox {

std::wstring ZeroPadded(long long value, int width) {
    std::wstring digits =
        std::to_wstring(value < 0 ? -static_cast<unsigned long long>(value) : static_cast<unsigned long long>(value));
    if (static_cast<int>(digits.size()) < width)
        digits.insert(0, static_cast<std::size_t>(width) - digits.size(), L'0');
    return value < 0 ? L"-" + digits : digits;
}

std::wstring SortableDay(int year, int month, int day) {
    return ZeroPadded(year, 4) + ZeroPadded(month, 2) + ZeroPadded(day, 2);
}

std::wstring GermanDay(int year, int month, int day) {
    return ZeroPadded(day, 2) + L"." + ZeroPadded(month, 2) + L"." + ZeroPadded(year, 4);
}

std::wstring ClockTime(int hour, int minute, int second) {
    return ZeroPadded(hour, 2) + L":" + ZeroPadded(minute, 2) + L":" + ZeroPadded(second, 2);
}

}  // namespace toolbox
