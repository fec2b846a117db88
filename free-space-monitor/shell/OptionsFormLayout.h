#pragma once
#include "platform/forms/FormLayout.h"

namespace kondra {

// The options window with its four pages.
const platform::FormLayout& OptionsFormLayout();

// Indices of the control arrays.
enum OptionsButton : int { kOk = 0, kCancel = 1, kHelp = 2 };
enum OptionsCheck : int { kSoundCheck = 0, kAutostartCheck = 1 };
// The labels that show the sliders' values.
enum ValueLabel : int { kIntervalLabel = 2, kLimitLabel = 3 };

}  // namespace kondra
