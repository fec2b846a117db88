#pragma once
#include "platform/forms/FormLayout.h"

namespace telvix {

// The main window's controls; the pages lie on the tab strip's display area.
const platform::FormLayout& MainFormLayout();

}  // namespace telvix
