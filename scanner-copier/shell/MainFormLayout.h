#pragma once
// Form1's control table.
#include "FormLayout.h"

namespace skovel {

const platform::FormLayout& MainFormLayout();

}  // namespace skovel
