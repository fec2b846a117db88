#pragma once
#include "platform/forms/FormLayout.h"

namespace trenzo {

// Form1: the estimate, the target and the two options, the bar gauge and three buttons.
const platform::FormLayout& MainFormLayout();

// Indices of the control arrays.
inline constexpr int kOk = 0, kCancel = 1, kInfo = 2;
inline constexpr int kOptDriveA = 0, kOptOther = 1;
inline constexpr int kTipEstimate = 0;  // the label above the frame
inline constexpr int kChkClear = 0, kChkAutorun = 1;

}  // namespace trenzo
