#pragma once
#include "platform/forms/FormLayout.h"

namespace kondra {

// The hidden main window: the timer and the tray menu.
const platform::FormLayout& MainFormLayout();

// Entries of the tray menu "pumxxx".
enum TrayMenuEntry : int { kMenuOpen = 1, kMenuOptions = 3, kMenuHelp = 4, kMenuEnd = 6, kMenuCancel = 8 };

}  // namespace kondra
