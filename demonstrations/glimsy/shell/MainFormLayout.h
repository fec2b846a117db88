#pragma once
#include "FormLayout.h"

namespace glimsy {

inline constexpr const wchar_t* kTitle = L"Glimsy";

// Form1: three buttons for the tray icons and the last click report.
const platform::FormLayout& MainFormLayout();

}  // namespace glimsy
