#pragma once
#include "FormLayout.h"

namespace nuvick {

// Form1: the compose window.
const platform::FormLayout& ComposeFormLayout();
// Form2: the set-up window.
const platform::FormLayout& SetupFormLayout();

// The compose window's buttons (Command1 indexes).
enum ComposeButton : int { kSend = 0, kCancel = 1, kInfo = 3 };
// The set-up window's buttons (Btn indexes).
enum SetupButton : int { kSetupOk = 0, kSetupCancel = 1 };

}  // namespace nuvick
