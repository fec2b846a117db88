#pragma once
// Form1's control table.
#include "platform/forms/FormLayout.h"

namespace skovel {

const platform::FormLayout& MainFormLayout();

// Indices of the button array Btn.
inline constexpr int kBtnCopy = 0, kBtnScanner = 1, kBtnPrinter = 2, kBtnImageSettings = 3;
// The pages, one a tab in the tabs' order: indices of the array Layer.
inline constexpr int kLayerCopier = 0, kLayerOptions = 1, kLayerHelp = 2, kLayerInfo = 3;

}  // namespace skovel
