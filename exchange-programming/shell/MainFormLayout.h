#pragma once
#include "FormLayout.h"

namespace telvix {

// The main window's controls; the pages lie on the tab strip's display area.
extern const platform::FormLayout kMainFormLayout;

}  // namespace telvix
