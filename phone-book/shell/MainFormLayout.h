#pragma once
#include "platform/forms/FormLayout.h"

namespace wendal {

// The main window: four phone lists and the options page behind a tab strip, the list menu
// and the tray menu.
const platform::FormLayout& MainFormLayout();
// The pages Picture1, one for each tab of TabStrip1: pages 1 to 4 hold the lists NamList of the
// same numbers (reached by their number), the last the options. The program starts on the first.
inline constexpr int kFirstPage = 1;
inline constexpr int kOptionsPage = 5;
// The options page's frames Frame1.
enum OptionsFrame : int {
    kOutsideLinePrefixFrame = 0,
    kInternationalPrefixFrame = 1,
    kOwnCountryCodeFrame = 2,
    kComPortFrame = 3,
    kDialModeFrame = 4,
    kCardNamesFrame = 5,
    kModemCommandsFrame = 6,
    kModemAnswerFrame = 7,
    kFontSizeFrame = 8,
    kForwardingFrame = 9,
};
// The port choices Opt(1) to Opt(kPortChoices) are COM1 to COM4, the dial modes WOpt(0) and
// WOpt(1) tone and pulse: each is reached by its setting's value.
inline constexpr int kPortChoices = 4;
inline constexpr int kDialModeChoices = 2;
// The options page's boxes Text1.
enum OptionsBox : int { kOutsideLinePrefixBox = 0, kInternationalPrefixBox = 1, kOwnCountryCodeBox = 2 };

// Entries of the list menu pum.
enum ListMenuEntry : int { kPumInsert = 1, kPumChange = 2, kPumDelete = 3, kPumSeparator = 4, kPumCancel = 5 };
// Entries of the tray menu pum2.
enum TrayMenuEntry : int {
    kPum2Show = 1,
    kPum2Info = 2,
    kPum2SeparatorAboveEnd = 3,
    kPum2End = 4,
    kPum2SeparatorBelowEnd = 5,
    kPum2Cancel = 6,
};

}  // namespace wendal
