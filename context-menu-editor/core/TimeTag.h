#pragma once
#include <string>

namespace ruvon {

// One reading of the local clock.
struct LocalTime {
    int year = 0;  // four digits
    int month = 0, day = 0, hour = 0, minute = 0, second = 0;
};

class Clock {
public:
    virtual ~Clock() = default;
    virtual LocalTime Now() = 0;
};

// "[" and twelve upper-case hex digits "]": for day, month, two-digit year, hour, minute and
// second in that order, 255 minus the value. It keeps two exports of one entry apart.
std::wstring MakeTimeTag(const LocalTime& now);

}  // namespace ruvon
