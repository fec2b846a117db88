#pragma once
#include "platform/forms/FormLayout.h"

namespace ruvon {

// The editor window's controls, in twips.
const platform::FormLayout& MainFormLayout();

}  // namespace ruvon
