#pragma once
// The help window's design, in twips.
#include "platform/forms/FormLayout.h"

namespace brevix {

const platform::FormLayout& HelpFormLayout();

// Buttons of the help window.
enum HelpButton : int { kHelpOkButton = 0, kAboutButton = 1 };

}  // namespace brevix
