#pragma once
// Form1's control table.
#include "platform/forms/FormLayout.h"

namespace skovel {

const platform::FormLayout& MainFormLayout();

// Indices of the button array Btn.
inline constexpr int kBtnCopy = 0, kBtnScanner = 1, kBtnPrinter = 2, kBtnImageSettings = 3;

}  // namespace skovel
