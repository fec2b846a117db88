#pragma once
#include "FormLayout.h"

namespace ruvon {

// The editor window's controls, in twips.
const platform::FormLayout& MainFormLayout();

}  // namespace ruvon
