#pragma once
#include "platform/forms/FormLayout.h"

namespace trenzo {

// Form1: the estimate, the target and the two options, the bar gauge and three buttons.
const platform::FormLayout& MainFormLayout();

}  // namespace trenzo
