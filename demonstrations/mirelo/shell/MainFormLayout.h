#pragma once
#include "platform/forms/FormLayout.h"

namespace mirelo {

// Form01 "Menue2", the start window: the four entries of its menu are pictures.
const platform::FormLayout& MainFormLayout();

// Resources: the four entry pictures.
inline constexpr int kEntryBitmapResource = 101;  // 101 to 104

}  // namespace mirelo
