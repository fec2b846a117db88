#include "toolbox/core/Centering.h"

#include <cmath>

namespace toolbox {

int CenteredPosition(float screenExtent, float formExtent) {
    const float difference = screenExtent - formExtent;
    const long rounded = std::lrint(difference);  // default rounding mode: to nearest, halves to even
    return static_cast<int>(rounded / 2);
}

}  // namespace toolbox
