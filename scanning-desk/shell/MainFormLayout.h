#pragma once
#include "DeskBuild.h"
#include "FormLayout.h"

namespace dubrin {

// Form1 of the build: the Windows 95 build lacks the printer frame.
const platform::FormLayout& MainFormLayout(const DeskBuild& build);

// The zoom slider's range in percent: holds 100 and the fits of usual pages.
inline constexpr int kZoomSliderMin = 1;
inline constexpr int kZoomSliderMax = 800;

}  // namespace dubrin
