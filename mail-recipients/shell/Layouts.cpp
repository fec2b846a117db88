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
    {.name = L"Frame1", .kind = Kind::Frame, .caption = L"Adressen", .left = 120, .top = 60, .width = 3480,
     .height = 4440},
    {.name = L"AdrList", .kind = Kind::ListBox, .left = 120, .top = 270, .width = 3240, .height = 3720,
     .style = Style::Sorted | Style::MultiSelect, .container = L"Frame1"},
    {.name = L"AdrDisplay", .kind = Kind::Label, .left = 120, .top = 4080, .width = 3240, .height = 255,
     .style = Style::NoPrefix, .container = L"Frame1"},
    {.name = L"Frame2", .kind = Kind::Frame, .caption = L"Mail-Clients", .left = 3720, .top = 60, .width = 3480,
     .height = 2280},
    {.name = L"McList", .kind = Kind::ListBox, .left = 120, .top = 270, .width = 3240, .height = 1860,
     .style = Style::Sorted, .container = L"Frame2"},
    {.name = L"HlpDisplay", .kind = Kind::Label,
     .caption = L"1) W\u00E4hlen Sie die gew\u00FCnschten Empf\u00E4nger aus. 2) W\u00E4hlen Sie den betreffenden Client aus. " L"3) Senden Sie die Adressen in die ge\u00F6ffnete E-mail-Applikation",
     .left = 3720, .top = 2460, .width = 3480, .height = 1080},
    {.name = L"AllwaysOnTop", .kind = Kind::CheckBox, .caption = L"Immer oben", .left = 3720, .top = 3660,
     .width = 1800, .height = 255},
    {.name = L"Btn", .kind = Kind::Button, .index = kTransferButton, .caption = L"&\u00DCbertragen", .left = 120,
     .top = 4620, .width = kButtonWidth, .height = kButtonHeight, .style = Style::Disabled},
    {.name = L"Btn", .kind = Kind::Button, .index = kInfoButton, .caption = L"&Info", .left = 4680, .top = 4620,
     .width = kButtonWidth, .height = kButtonHeight},
    {.name = L"Btn", .kind = Kind::Button, .index = kEndButton, .caption = L"&Ende", .left = 5985, .top = 4620,
     .width = kButtonWidth, .height = kButtonHeight, .style = Style::Cancel},
};

const MenuLayout kMainMenus[] = {
    {.name = L"pummain", .caption = L"pummain", .style = platform::MenuStyle::Hidden},
    {.name = L"pum", .index = kInsertEntry, .caption = L"&Einf\u00FCgen", .parent = L"pummain"},
    {.name = L"pum", .index = kChangeEntry, .caption = L"&\u00C4ndern", .parent = L"pummain"},
    {.name = L"pum", .index = kDeleteEntry, .caption = L"&L\u00F6schen", .parent = L"pummain"},
    {.name = L"pum", .index = 4, .caption = L"-", .parent = L"pummain"},
    {.name = L"pum", .index = kCancelEntry, .caption = L"&Abbrechen", .parent = L"pummain"},
};

const FormLayout kMain{.caption = kTitle, .width = 7320, .height = 5115, .style = FormStyle::FixedSingle,
                       .controls = kMainControls, .menus = kMainMenus};

constexpr int kLabelLeft = 120, kBoxLeft = 1800, kBoxWidth = 3600, kRowHeight = 300;

const ControlLayout kRecipientControls[] = {
    {.name = L"Frame1", .kind = Kind::Frame, .caption = L"Einstellungen", .left = 120, .top = 60, .width = 5640,
     .height = 2700},
    {.name = L"Label1", .kind = Kind::Label, .index = 0, .caption = L"Name:", .left = kLabelLeft, .top = 330,
     .width = 1620, .height = 255, .container = L"Frame1"},
    {.name = L"Text1", .kind = Kind::TextBox, .index = 0, .left = kBoxLeft, .top = 300, .width = kBoxWidth,
     .height = kRowHeight, .container = L"Frame1"},
    {.name = L"Label1", .kind = Kind::Label, .index = 1, .caption = L"E-Mail Adresse:", .left = kLabelLeft, .top = 750,
     .width = 1620, .height = 255, .container = L"Frame1"},
    {.name = L"Text1", .kind = Kind::TextBox, .index = 1, .left = kBoxLeft, .top = 720, .width = kBoxWidth,
     .height = kRowHeight, .container = L"Frame1"},
    {.name = L"Label1", .kind = Kind::Label, .index = 2, .caption = L"Notizen:", .left = kLabelLeft, .top = 1170,
     .width = 1620, .height = 255, .container = L"Frame1"},
    {.name = L"Text1", .kind = Kind::TextBox, .index = 2, .left = kBoxLeft, .top = 1140, .width = kBoxWidth,
     .height = 1380, .style = Style::MultiLine | Style::VScroll, .container = L"Frame1"},
    {.name = L"Btn", .kind = Kind::Button, .index = kOkButton, .caption = L"&OK", .left = 3240, .top = 2880,
     .width = kButtonWidth, .height = kButtonHeight, .style = Style::Default},
    {.name = L"Btn", .kind = Kind::Button, .index = kCancelButton, .caption = L"&Abbrechen", .left = 4545, .top = 2880,
     .width = kButtonWidth, .height = kButtonHeight, .style = Style::Cancel},
};

const FormLayout kRecipientDialog{.caption = L"Empf\u00E4nger bearbeiten", .width = 5880, .height = 3375,
                                  .style = FormStyle::FixedDialog, .controls = kRecipientControls};

const ControlLayout kClientControls[] = {
    {.name = L"Frame1", .kind = Kind::Frame, .caption = L"Einstellungen", .left = 120, .top = 60, .width = 5640,
     .height = 3420},
    {.name = L"Label1", .kind = Kind::Label, .index = 0, .caption = L"Name f\u00FCr Liste:", .left = kLabelLeft,
     .top = 330, .width = 1620, .height = 255, .container = L"Frame1"},
    {.name = L"Text1", .kind = Kind::TextBox, .index = 0, .left = kBoxLeft, .top = 300, .width = kBoxWidth,
     .height = kRowHeight, .container = L"Frame1"},
    {.name = L"Label1", .kind = Kind::Label, .index = 1, .caption = L"Text im Titelbalken:", .left = kLabelLeft,
     .top = 750, .width = 1620, .height = 255, .container = L"Frame1"},
    {.name = L"Text1", .kind = Kind::TextBox, .index = 1, .left = kBoxLeft, .top = 720, .width = kBoxWidth,
     .height = kRowHeight, .container = L"Frame1"},
    {.name = L"Label1", .kind = Kind::Label, .index = 2, .caption = L"\u00DCbergabeskript:", .left = kLabelLeft,
     .top = 1170, .width = 1620, .height = 255, .container = L"Frame1"},
    {.name = L"Text1", .kind = Kind::TextBox, .index = kScriptBox, .left = kBoxLeft, .top = 1140, .width = kBoxWidth,
     .height = 780, .style = Style::MultiLine | Style::VScroll, .container = L"Frame1"},
    {.name = L"Label1", .kind = Kind::Label, .index = 3, .caption = L"Notizen:", .left = kLabelLeft, .top = 2070,
     .width = 1620, .height = 255, .container = L"Frame1"},
    {.name = L"Text1", .kind = Kind::TextBox, .index = 3, .left = kBoxLeft, .top = 2040, .width = kBoxWidth,
     .height = 1200, .style = Style::MultiLine | Style::VScroll, .container = L"Frame1"},
    {.name = L"Btn", .kind = Kind::Button, .index = kOkButton, .caption = L"&OK", .left = 3240, .top = 3600,
     .width = kButtonWidth, .height = kButtonHeight},
    {.name = L"Btn", .kind = Kind::Button, .index = kCancelButton, .caption = L"&Abbrechen", .left = 4545, .top = 3600,
     .width = kButtonWidth, .height = kButtonHeight, .style = Style::Cancel},
};

const FormLayout kClientDialog{.caption = L"Mail-Client bearbeiten", .width = 5880, .height = 4095,
                               .style = FormStyle::FixedDialog, .controls = kClientControls};

// The design size of the toolbox's help window, with a frame "Hilfe" of its own.
const ControlLayout kHelpControls[] = {
    {.name = L"Frame1", .kind = Kind::Frame, .caption = L"Hilfe", .left = 60, .top = 60, .width = 6432, .height = 4332},
    {.name = L"Text1", .kind = Kind::RichText, .left = 120, .top = 240, .width = 6192, .height = 3972,
     .style = Style::ReadOnly | Style::VScroll, .container = L"Frame1"},
    {.name = L"Command1", .kind = Kind::Button, .index = kHelpOkButton, .caption = L"&OK", .left = 5220, .top = 4500,
     .width = 1272, .height = 372, .style = Style::Default | Style::Cancel},
    {.name = L"Command1", .kind = Kind::Button, .index = kAboutButton, .caption = L"&\u00DCber ...", .left = 3840,
     .top = 4500, .width = 1272, .height = 372},
};

const FormLayout kHelp{.caption = L"Hilfe", .width = 6570, .height = 4950, .style = FormStyle::FixedSingle,
                       .controls = kHelpControls};

}  // namespace

const FormLayout& MainFormLayout() { return kMain; }
const FormLayout& RecipientDialogLayout() { return kRecipientDialog; }
const FormLayout& ClientDialogLayout() { return kClientDialog; }
const FormLayout& HelpFormLayout() { return kHelp; }

}  // namespace brevix
