#pragma once
#include "platform/forms/FormLayout.h"
#include "scanning-desk/core/DeskBuild.h"
#include "scanning-desk/core/DeskSettings.h"
#include "scanning-desk/core/Zoom.h"

namespace dubrin {

// Form1 of the build: the Windows 95 build lacks the printer frame.
const platform::FormLayout& MainFormLayout(const DeskBuild& build);

// Indices of the button array Btn and of the page menu pum; the option groups' in DeskSettings.h.
inline constexpr int kBtnScan = 0, kBtnEnd = 1, kBtnFax = 2, kBtnInfo = 3, kBtnFit = 4, kBtnFullSize = 5;
inline constexpr int kPumRescan = 0, kPumDelete = 1, kPumCancel = 3;

}  // namespace dubrin
