#pragma once
#include "platform/forms/FormLayout.h"

namespace mirelo {

// Form1 "Mirelo": the entries of its menu carry pictures as check marks.
const platform::FormLayout& CheckMarkFormLayout();

// Resources: the six check-mark icons.
inline constexpr int kMarkIconResource = 201;  // 201 to 206

}  // namespace mirelo
