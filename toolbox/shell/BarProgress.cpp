#include "toolbox/shell/BarProgress.h"

#include <cstdint>

namespace toolbox {

void BarProgress::Start(int maximum) {
    maximum_ = maximum;
    shown_ = 0;
    bar_.SetRange(0, maximum);
    bar_.SetValue(0);
}

void BarProgress::Set(int value) {
    const int step = maximum_ > 0 ? static_cast<int>(int64_t{value} * 100 / maximum_) : 0;
    if (value != 0 && step == shown_) return;
    shown_ = step;
    bar_.SetValue(value);
}

}  // namespace toolbox
