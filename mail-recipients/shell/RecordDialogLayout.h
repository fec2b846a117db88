#pragma once
// The recipient and the client dialog, in twips.
#include "platform/forms/FormLayout.h"

namespace brevix {

const platform::FormLayout& RecipientDialogLayout();
const platform::FormLayout& ClientDialogLayout();

// Buttons of the dialogs.
enum DialogButton : int { kOkButton = 0, kCancelButton = 1 };
// The client dialog's script box, which keeps one line.
inline constexpr int kScriptBox = 2;

}  // namespace brevix
