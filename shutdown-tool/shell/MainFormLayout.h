#pragma once
#include "platform/forms/FormLayout.h"

namespace halden {

// Form1: never shown; it owns the tray icon, the click timer and the tray menu.
const platform::FormLayout& MainFormLayout();

// The tray menu's entries (pumHalden indexes).
enum PumItem : int {
    kPumShutdown = 0,
    kPumRestart = 1,
    kPumLogOff = 2,
    kPumForce = 4,
    kPumQuit = 6,
    kPumInfo = 7,
    kPumCancel = 9,
};

}  // namespace halden
