#include "Layouts.h"

namespace brevix {
namespace {

using platform::ControlLayout;
using platform::FormLayout;
using platform::Kind;
using platform::MenuLayout;
namespace Style = platform::Style;
namespace FormStyle = platform::FormStyle;

constexpr int kButtonWidth = 1215, kButtonHeight = 375;

const ControlLayout kMainControls[] = {
    {L"Frame1", Kind::Frame, -1, L"Adressen", 120, 60, 3480, 4440},
    {L"AdrList", Kind::ListBox, -1, L"", 120, 270, 3240, 3720, Style::Sorted | Style::MultiSelect, L"Frame1"},
    {L"AdrDisplay", Kind::Label, -1, L"", 120, 4080, 3240, 255, Style::NoPrefix, L"Frame1"},
    {L"Frame2", Kind::Frame, -1, L"Mail-Clients", 3720, 60, 3480, 2280},
    {L"McList", Kind::ListBox, -1, L"", 120, 270, 3240, 1860, Style::Sorted, L"Frame2"},
    {L"HlpDisplay", Kind::Label, -1,
     L"1) W\u00E4hlen Sie die gew\u00FCnschten Empf\u00E4nger aus. 2) W\u00E4hlen Sie den betreffenden Client aus. "
     L"3) Senden Sie die Adressen in die ge\u00F6ffnete E-mail-Applikation",
     3720, 2460, 3480, 1080},
    {L"AllwaysOnTop", Kind::CheckBox, -1, L"Immer oben", 3720, 3660, 1800, 255},
    {L"Btn", Kind::Button, kTransferButton, L"&\u00DCbertragen", 120, 4620, kButtonWidth, kButtonHeight,
     Style::Disabled},
    {L"Btn", Kind::Button, kInfoButton, L"&Info", 4680, 4620, kButtonWidth, kButtonHeight},
    {L"Btn", Kind::Button, kEndButton, L"&Ende", 5985, 4620, kButtonWidth, kButtonHeight, Style::Cancel},
};

const MenuLayout kMainMenus[] = {
    {L"pummain", -1, L"pummain", nullptr, platform::MenuStyle::Hidden},
    {L"pum", kInsertEntry, L"&Einf\u00FCgen", L"pummain"},
    {L"pum", kChangeEntry, L"&\u00C4ndern", L"pummain"},
    {L"pum", kDeleteEntry, L"&L\u00F6schen", L"pummain"},
    {L"pum", 4, L"-", L"pummain"},
    {L"pum", kCancelEntry, L"&Abbrechen", L"pummain"},
};

const FormLayout kMain{kTitle, 7320, 5115, FormStyle::FixedSingle, kMainControls, kMainMenus};

constexpr int kLabelLeft = 120, kBoxLeft = 1800, kBoxWidth = 3600, kRowHeight = 300;

const ControlLayout kRecipientControls[] = {
    {L"Frame1", Kind::Frame, -1, L"Einstellungen", 120, 60, 5640, 2700},
    {L"Label1", Kind::Label, 0, L"Name:", kLabelLeft, 330, 1620, 255, Style::None, L"Frame1"},
    {L"Text1", Kind::TextBox, 0, L"", kBoxLeft, 300, kBoxWidth, kRowHeight, Style::None, L"Frame1"},
    {L"Label1", Kind::Label, 1, L"E-Mail Adresse:", kLabelLeft, 750, 1620, 255, Style::None, L"Frame1"},
    {L"Text1", Kind::TextBox, 1, L"", kBoxLeft, 720, kBoxWidth, kRowHeight, Style::None, L"Frame1"},
    {L"Label1", Kind::Label, 2, L"Notizen:", kLabelLeft, 1170, 1620, 255, Style::None, L"Frame1"},
    {L"Text1", Kind::TextBox, 2, L"", kBoxLeft, 1140, kBoxWidth, 1380, Style::MultiLine | Style::VScroll, L"Frame1"},
    {L"Btn", Kind::Button, kOkButton, L"&OK", 3240, 2880, kButtonWidth, kButtonHeight, Style::Default},
    {L"Btn", Kind::Button, kCancelButton, L"&Abbrechen", 4545, 2880, kButtonWidth, kButtonHeight, Style::Cancel},
};

const FormLayout kRecipientDialog{L"Empf\u00E4nger bearbeiten", 5880, 3375, FormStyle::FixedDialog, kRecipientControls};

const ControlLayout kClientControls[] = {
    {L"Frame1", Kind::Frame, -1, L"Einstellungen", 120, 60, 5640, 3420},
    {L"Label1", Kind::Label, 0, L"Name f\u00FCr Liste:", kLabelLeft, 330, 1620, 255, Style::None, L"Frame1"},
    {L"Text1", Kind::TextBox, 0, L"", kBoxLeft, 300, kBoxWidth, kRowHeight, Style::None, L"Frame1"},
    {L"Label1", Kind::Label, 1, L"Text im Titelbalken:", kLabelLeft, 750, 1620, 255, Style::None, L"Frame1"},
    {L"Text1", Kind::TextBox, 1, L"", kBoxLeft, 720, kBoxWidth, kRowHeight, Style::None, L"Frame1"},
    {L"Label1", Kind::Label, 2, L"\u00DCbergabeskript:", kLabelLeft, 1170, 1620, 255, Style::None, L"Frame1"},
    {L"Text1", Kind::TextBox, kScriptBox, L"", kBoxLeft, 1140, kBoxWidth, 780, Style::MultiLine | Style::VScroll,
     L"Frame1"},
    {L"Label1", Kind::Label, 3, L"Notizen:", kLabelLeft, 2070, 1620, 255, Style::None, L"Frame1"},
    {L"Text1", Kind::TextBox, 3, L"", kBoxLeft, 2040, kBoxWidth, 1200, Style::MultiLine | Style::VScroll, L"Frame1"},
    {L"Btn", Kind::Button, kOkButton, L"&OK", 3240, 3600, kButtonWidth, kButtonHeight},
    {L"Btn", Kind::Button, kCancelButton, L"&Abbrechen", 4545, 3600, kButtonWidth, kButtonHeight, Style::Cancel},
};

const FormLayout kClientDialog{L"Mail-Client bearbeiten", 5880, 4095, FormStyle::FixedDialog, kClientControls};

// The design size of the toolbox's help window, with a frame "Hilfe" of its own.
const ControlLayout kHelpControls[] = {
    {L"Frame1", Kind::Frame, -1, L"Hilfe", 60, 60, 6432, 4332},
    {L"Text1", Kind::RichText, -1, L"", 120, 240, 6192, 3972, Style::ReadOnly | Style::VScroll, L"Frame1"},
    {L"Command1", Kind::Button, kHelpOkButton, L"&OK", 5220, 4500, 1272, 372, Style::Default | Style::Cancel},
    {L"Command1", Kind::Button, kAboutButton, L"&\u00DCber ...", 3840, 4500, 1272, 372},
};

const FormLayout kHelp{L"Hilfe", 6570, 4950, FormStyle::FixedSingle, kHelpControls};

}  // namespace

const FormLayout& MainFormLayout() { return kMain; }
const FormLayout& RecipientDialogLayout() { return kRecipientDialog; }
const FormLayout& ClientDialogLayout() { return kClientDialog; }
const FormLayout& HelpFormLayout() { return kHelp; }

}  // namespace brevix
