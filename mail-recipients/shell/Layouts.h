#pragma once
// The control tables of Brevix's windows, in twips.
#include "FormLayout.h"

namespace brevix {

inline constexpr const wchar_t* kTitle = L"Brevix";

// Buttons of the main window by index.
enum MainButton : int { kEndButton = 3, kTransferButton = 4, kInfoButton = 5 };
// Entries of the popup menu by index.
enum PopupEntry : int { kInsertEntry = 1, kChangeEntry = 2, kDeleteEntry = 3, kCancelEntry = 5 };
// Buttons of the dialogs and the help window.
enum DialogButton : int { kOkButton = 0, kCancelButton = 1 };
enum HelpButton : int { kHelpOkButton = 0, kAboutButton = 1 };
// The client dialog's script box, which keeps one line.
inline constexpr int kScriptBox = 2;

const platform::FormLayout& MainFormLayout();
const platform::FormLayout& RecipientDialogLayout();
const platform::FormLayout& ClientDialogLayout();
const platform::FormLayout& HelpFormLayout();

}  // namespace brevix
