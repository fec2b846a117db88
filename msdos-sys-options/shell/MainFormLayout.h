#pragma once
#include "platform/forms/FormLayout.h"

namespace vortel {

const platform::FormLayout& MainFormLayout();

// Indices of the control arrays.
inline constexpr int kOk = 0, kDefaults = 1, kCancel = 2;
// The check boxes Chk carry the index of the option they show (OptionIndex), and one more:
inline constexpr int kZuzzoBox = 13;  // the start-batch box: no option of MSDOS.SYS

}  // namespace vortel
