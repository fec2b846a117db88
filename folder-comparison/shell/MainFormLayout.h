#pragma once
#include "FormLayout.h"

namespace sondrak {

inline constexpr const wchar_t* kTitle = L"Sondrak 98-B";

// The main window's controls and popup menu, in twips.
const platform::FormLayout& MainFormLayout();

}  // namespace sondrak
