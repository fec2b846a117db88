#include "mail-recipients/shell/RecordDialogLayout.h"

namespace brevix {
namespace {

using platform::ControlLayout;
using platform::FormLayout;
using platform::Kind;
namespace Style = platform::Style;
namespace FormStyle = platform::FormStyle;

constexpr int kButtonWidth = 1215, kButtonHeight = 375;
constexpr int kLabelLeft = 120, kBoxLeft = 1800, kBoxWidth = 3600, kRowHeight = 300;

// clang-format off
const ControlLayout kRecipientControls[] = {
    {.name = L"Frame1", .kind = Kind::Frame, .caption = L"Einstellungen", .left = 120, .top = 60, .width = 5640,
     .height = 2700},
    {.name = L"Label1", .kind = Kind::Label, .index = kNameBox, .caption = L"Name:", .left = kLabelLeft, .top = 330,
     .width = 1620, .height = 255, .container = L"Frame1"},
    {.name = L"Text1", .kind = Kind::TextBox, .index = kNameBox, .left = kBoxLeft, .top = 300, .width = kBoxWidth,
     .height = kRowHeight, .container = L"Frame1"},
    {.name = L"Label1", .kind = Kind::Label, .index = kAddressBox, .caption = L"E-Mail Adresse:", .left = kLabelLeft,
     .top = 750, .width = 1620, .height = 255, .container = L"Frame1"},
    {.name = L"Text1", .kind = Kind::TextBox, .index = kAddressBox, .left = kBoxLeft, .top = 720, .width = kBoxWidth,
     .height = kRowHeight, .container = L"Frame1"},
    {.name = L"Label1", .kind = Kind::Label, .index = kRecipientNotesBox, .caption = L"Notizen:", .left = kLabelLeft,
     .top = 1170, .width = 1620, .height = 255, .container = L"Frame1"},
    {.name = L"Text1", .kind = Kind::TextBox, .index = kRecipientNotesBox, .left = kBoxLeft, .top = 1140,
     .width = kBoxWidth, .height = 1380, .style = Style::MultiLine | Style::VScroll, .container = L"Frame1"},
    {.name = L"Btn", .kind = Kind::Button, .index = kOkButton, .caption = L"&OK", .left = 3240, .top = 2880,
     .width = kButtonWidth, .height = kButtonHeight, .style = Style::Default},
    {.name = L"Btn", .kind = Kind::Button, .index = kCancelButton, .caption = L"&Abbrechen", .left = 4545, .top = 2880,
     .width = kButtonWidth, .height = kButtonHeight, .style = Style::Cancel},
};
// clang-format on

const FormLayout kRecipientDialog{.caption = L"Empf\u00E4nger bearbeiten",
                                  .width = 5880,
                                  .height = 3375,
                                  .style = FormStyle::FixedDialog,
                                  .controls = kRecipientControls};

// clang-format off
const ControlLayout kClientControls[] = {
    {.name = L"Frame1", .kind = Kind::Frame, .caption = L"Einstellungen", .left = 120, .top = 60, .width = 5640,
     .height = 3420},
    {.name = L"Label1", .kind = Kind::Label, .index = kListNameBox, .caption = L"Name f\u00FCr Liste:",
     .left = kLabelLeft, .top = 330, .width = 1620, .height = 255, .container = L"Frame1"},
    {.name = L"Text1", .kind = Kind::TextBox, .index = kListNameBox, .left = kBoxLeft, .top = 300, .width = kBoxWidth,
     .height = kRowHeight, .container = L"Frame1"},
    {.name = L"Label1", .kind = Kind::Label, .index = kTitleBox, .caption = L"Text im Titelbalken:", .left = kLabelLeft,
     .top = 750, .width = 1620, .height = 255, .container = L"Frame1"},
    {.name = L"Text1", .kind = Kind::TextBox, .index = kTitleBox, .left = kBoxLeft, .top = 720, .width = kBoxWidth,
     .height = kRowHeight, .container = L"Frame1"},
    {.name = L"Label1", .kind = Kind::Label, .index = kScriptBox, .caption = L"\u00DCbergabeskript:",
     .left = kLabelLeft, .top = 1170, .width = 1620, .height = 255, .container = L"Frame1"},
    {.name = L"Text1", .kind = Kind::TextBox, .index = kScriptBox, .left = kBoxLeft, .top = 1140, .width = kBoxWidth,
     .height = 780, .style = Style::MultiLine | Style::VScroll, .container = L"Frame1"},
    {.name = L"Label1", .kind = Kind::Label, .index = kClientNotesBox, .caption = L"Notizen:", .left = kLabelLeft,
     .top = 2070, .width = 1620, .height = 255, .container = L"Frame1"},
    {.name = L"Text1", .kind = Kind::TextBox, .index = kClientNotesBox, .left = kBoxLeft, .top = 2040,
     .width = kBoxWidth, .height = 1200, .style = Style::MultiLine | Style::VScroll, .container = L"Frame1"},
    {.name = L"Btn", .kind = Kind::Button, .index = kOkButton, .caption = L"&OK", .left = 3240, .top = 3600,
     .width = kButtonWidth, .height = kButtonHeight},
    {.name = L"Btn", .kind = Kind::Button, .index = kCancelButton, .caption = L"&Abbrechen", .left = 4545, .top = 3600,
     .width = kButtonWidth, .height = kButtonHeight, .style = Style::Cancel},
};
// clang-format on

const FormLayout kClientDialog{.caption = L"Mail-Client bearbeiten",
                               .width = 5880,
                               .height = 4095,
                               .style = FormStyle::FixedDialog,
                               .controls = kClientControls};

}  // namespace

const FormLayout& RecipientDialogLayout() { return kRecipientDialog; }
const FormLayout& ClientDialogLayout() { return kClientDialog; }

}  // namespace brevix
