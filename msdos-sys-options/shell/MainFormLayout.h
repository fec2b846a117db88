#pragma once
#include "platform/forms/FormLayout.h"

namespace vortel {

const platform::FormLayout& MainFormLayout();

// Indices of the control arrays.
inline constexpr int kOk = 0, kDefaults = 1, kCancel = 2;

}  // namespace vortel
