#pragma once
#include "platform/forms/FormLayout.h"

namespace wendal {

// The main window: four phone lists and the options page behind a tab strip, the list menu
// and the tray menu.
const platform::FormLayout& MainFormLayout();
// The pages Picture1: 1 to 4 hold the lists, the last the options.
inline constexpr int kOptionsPage = 5;
// The options page's boxes Text1.
enum OptionsBox : int { kOutsideLinePrefixBox = 0, kInternationalPrefixBox = 1, kOwnCountryCodeBox = 2 };

// Entries of the list menu pum.
enum ListMenuEntry : int { kPumInsert = 1, kPumChange = 2, kPumDelete = 3, kPumCancel = 5 };
// Entries of the tray menu pum2.
enum TrayMenuEntry : int { kPum2Show = 1, kPum2Info = 2, kPum2End = 4, kPum2Cancel = 6 };

}  // namespace wendal
