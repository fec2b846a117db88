#pragma once
#include "platform/forms/FormLayout.h"

namespace telvix {

// The main window's controls; the pages lie on the tab strip's display area.
const platform::FormLayout& MainFormLayout();

// Indices of the control arrays.
inline constexpr int kProgramButton = 0, kInfoButton = 1, kEndButton = 2;

}  // namespace telvix
