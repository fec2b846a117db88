#pragma once
#include "platform/forms/FormLayout.h"

namespace glimsy {

// Form1: three buttons for the tray icons and the last click report.
const platform::FormLayout& MainFormLayout();

}  // namespace glimsy
