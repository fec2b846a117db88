#pragma once
#include "platform/forms/FormLayout.h"
#include "scanning-desk/core/DeskBuild.h"
#include "scanning-desk/core/Zoom.h"

namespace dubrin {

// Form1 of the build: the Windows 95 build lacks the printer frame.
const platform::FormLayout& MainFormLayout(const DeskBuild& build);

}  // namespace dubrin
