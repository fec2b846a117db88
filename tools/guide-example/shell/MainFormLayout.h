#pragma once
#include "platform/forms/FormLayout.h"

namespace name {

const platform::FormLayout& MainFormLayout();

// The buttons of the array Btn.
inline constexpr int kBtnZaehlen = 0, kBtnEnde = 1;

}  // namespace name
