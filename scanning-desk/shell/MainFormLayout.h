#pragma once
#include "DeskBuild.h"
#include "FormLayout.h"
#include "Zoom.h"

namespace dubrin {

// Form1 of the build: the Windows 95 build lacks the printer frame.
const platform::FormLayout& MainFormLayout(const DeskBuild& build);

}  // namespace dubrin
