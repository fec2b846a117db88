#pragma once
// The recipient and the client dialog, in twips.
#include "platform/forms/FormLayout.h"

namespace brevix {

const platform::FormLayout& RecipientDialogLayout();
const platform::FormLayout& ClientDialogLayout();

// Buttons of the dialogs.
enum DialogButton : int { kOkButton = 0, kCancelButton = 1 };
// The text boxes and their labels, one a field of the record in its order.
enum RecipientBox : int { kNameBox = 0, kAddressBox = 1, kRecipientNotesBox = 2 };
// kScriptBox keeps one line.
enum ClientBox : int { kListNameBox = 0, kTitleBox = 1, kScriptBox = 2, kClientNotesBox = 3 };

}  // namespace brevix
