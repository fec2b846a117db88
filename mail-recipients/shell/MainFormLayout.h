#pragma once
// The main window's controls and popup menu, in twips.
#include "platform/forms/FormLayout.h"

namespace brevix {

const platform::FormLayout& MainFormLayout();

// Buttons of the main window by index.
enum MainButton : int { kEndButton = 3, kTransferButton = 4, kInfoButton = 5 };
// Entries of the popup menu by index.
enum PopupEntry : int { kInsertEntry = 1, kChangeEntry = 2, kDeleteEntry = 3, kSeparatorEntry = 4, kCancelEntry = 5 };

}  // namespace brevix
