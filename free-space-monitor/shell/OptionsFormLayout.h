#pragma once
#include "platform/forms/FormLayout.h"

namespace kondra {

// The options window with its four pages.
const platform::FormLayout& OptionsFormLayout();

}  // namespace kondra
