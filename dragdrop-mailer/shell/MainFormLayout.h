#pragma once
#include "platform/forms/FormLayout.h"

namespace nuvick {

// Form1: the compose window.
const platform::FormLayout& MainFormLayout();

// The compose window's buttons (Command1 indexes).
enum ComposeButton : int { kSend = 0, kCancel = 1, kInfo = 3 };

}  // namespace nuvick
