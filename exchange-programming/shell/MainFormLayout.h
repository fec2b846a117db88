#pragma once
#include "exchange-programming/core/TabStep.h"  // kOptionsTab, the tab strip's tab of the options
#include "platform/forms/FormLayout.h"

namespace telvix {

// The main window's controls; the pages lie on the tab strip's display area.
const platform::FormLayout& MainFormLayout();

// Indices of the control arrays.
inline constexpr int kProgramButton = 0, kInfoButton = 1, kEndButton = 2;
inline constexpr int kOptionsLayer = 0, kEditorLayer = 1;  // the pages on the tab strip
inline constexpr int kEditPlain = 0, kEditWrapped = 1;     // the editor without and with line wrap

}  // namespace telvix
