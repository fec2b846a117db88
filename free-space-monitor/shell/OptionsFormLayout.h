#pragma once
#include "platform/forms/FormLayout.h"

namespace kondra {

// The options window with its four pages.
const platform::FormLayout& OptionsFormLayout();

// The pages, one a tab, in the tabs' order: the indices of the arrays Layer, Frame1, Picture1
// and Label2 and the tabs' numbers.
enum OptionsPage : int { kPageDrives = 1, kPageInterval = 2, kPageAlarm = 3, kPageAutostart = 4 };
// Indices of the other control arrays.
enum OptionsButton : int { kOk = 0, kCancel = 1, kHelp = 2 };
enum OptionsCheck : int { kSoundCheck = 0, kAutostartCheck = 1 };
// The labels that show the sliders' values.
enum ValueLabel : int { kIntervalLabel = 2, kLimitLabel = 3 };

}  // namespace kondra
