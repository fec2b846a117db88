#pragma once
// The copy counter: the number of copies from 1 to 99, shown with two digits, counted up by a
// left click and down by a right click, with a beep at either end.
#include <string>

namespace skovel {

inline constexpr int kMinCopies = 1;
inline constexpr int kMaxCopies = 99;

// The count kept within 1 to 99, however it was set.
int ClampCopies(int copies);
// The last two characters of "0" followed by the count: "01" to "99".
std::wstring CounterText(int copies);

struct CounterClick {
    int copies;  // the count after the click
    bool beep;   // the click met a limit
};
// A mouse-down on the counter with the runtime's button code (1 left, 2 right).
CounterClick ClickCounter(int copies, int button);

}  // namespace skovel
