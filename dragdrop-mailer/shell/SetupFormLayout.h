#pragma once
#include "platform/forms/FormLayout.h"

namespace nuvick {

// Form2: the set-up window.
const platform::FormLayout& SetupFormLayout();

// The set-up window's buttons (Btn indexes).
enum SetupButton : int { kSetupOk = 0, kSetupCancel = 1 };

}  // namespace nuvick
