#pragma once
// Form1's control table.
#include "platform/forms/FormLayout.h"

namespace skovel {

const platform::FormLayout& MainFormLayout();

}  // namespace skovel
