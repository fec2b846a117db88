#pragma once
#include "platform/forms/FormLayout.h"

namespace trenzo {

// Form1: the estimate, the target and the two options, the bar gauge and three buttons.
const platform::FormLayout& MainFormLayout();

// Indices of the control arrays.
inline constexpr int kOk = 0, kCancel = 1, kInfo = 2;
inline constexpr int kOptDriveA = 0, kOptOther = 1;
// The question texts Tip, the estimate above the frame first, and the icons Image1 beside them.
inline constexpr int kTipEstimate = 0, kTipTarget = 1, kTipClear = 2, kTipAutorun = 3;
inline constexpr int kIconEstimate = 0, kIconTarget = 1, kIconClear = 2, kIconAutorun = 3;
inline constexpr int kChkClear = 0, kChkAutorun = 1;

}  // namespace trenzo
