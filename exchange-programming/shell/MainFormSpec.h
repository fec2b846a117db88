#pragma once
#include "FormSpec.h"

namespace telvix {

// The main window's controls; the pages lie on the tab strip's display area.
extern const platform::FormSpec kMainFormSpec;

}  // namespace telvix
