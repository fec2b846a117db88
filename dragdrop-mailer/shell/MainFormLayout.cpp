#include "dragdrop-mailer/shell/MainFormLayout.h"

#include "dragdrop-mailer/core/Texts.h"

namespace nuvick {
namespace {

using platform::ControlLayout;
using platform::Kind;
namespace Style = platform::Style;

constexpr int kLabelLeft = 120, kLabelWidth = 900, kBoxLeft = 1080, kBoxWidth = 5160, kRow = 300;
constexpr int kButtonTop = 4800, kButtonWidth = 1335, kButtonHeight = 400;

// In tab order: name, address, subject, text, attachments, the buttons.
// clang-format off
const ControlLayout kControls[] = {
    {.name = L"Frame1", .kind = Kind::Frame, .caption = L"Empf\u00E4ngerauswahl", .left = 120, .top = 60, .width = 6360,
     .height = 3420},
    {.name = L"NameLabel", .kind = Kind::Label, .caption = L"Name:", .left = kLabelLeft, .top = 330,
     .width = kLabelWidth, .height = 255, .container = L"Frame1"},
    {.name = L"AdrLabel", .kind = Kind::Label, .caption = L"Adresse:", .left = kLabelLeft, .top = 690,
     .width = kLabelWidth, .height = 255, .container = L"Frame1"},
    {.name = L"BetreffLabel", .kind = Kind::Label, .caption = L"Betreff:", .left = kLabelLeft, .top = 1050,
     .width = kLabelWidth, .height = 255, .container = L"Frame1"},
    {.name = L"EmpfName", .kind = Kind::TextBox, .left = kBoxLeft, .top = 300, .width = kBoxWidth, .height = kRow,
     .container = L"Frame1"},
    {.name = L"EmpfAdr", .kind = Kind::TextBox, .left = kBoxLeft, .top = 660, .width = kBoxWidth, .height = kRow,
     .container = L"Frame1"},
    {.name = L"Betreff", .kind = Kind::TextBox, .left = kBoxLeft, .top = 1020, .width = kBoxWidth, .height = kRow,
     .container = L"Frame1"},
    {.name = L"Nachricht", .kind = Kind::TextBox, .left = kLabelLeft, .top = 1440, .width = 6120, .height = 1860,
     .style = Style::MultiLine | Style::VScroll, .container = L"Frame1"},
    {.name = L"AnhangLabel", .kind = Kind::Label, .caption = L"Anhang:", .left = 120, .top = 3570, .width = kLabelWidth,
     .height = 255},
    {.name = L"Anhang", .kind = Kind::TextBox, .left = 120, .top = 3810, .width = 6360, .height = 840,
     .style = Style::MultiLine | Style::VScroll | Style::ReadOnly},
    {.name = L"Command1", .kind = Kind::Button, .index = kSend, .caption = L"&Senden", .left = 120, .top = kButtonTop,
     .width = kButtonWidth, .height = kButtonHeight},
    {.name = L"Command1", .kind = Kind::Button, .index = kCancel, .caption = L"&Abbruch", .left = 1575,
     .top = kButtonTop, .width = kButtonWidth, .height = kButtonHeight},
    {.name = L"Command1", .kind = Kind::Button, .index = kInfo, .caption = L"&Info", .left = 5145, .top = kButtonTop,
     .width = kButtonWidth, .height = kButtonHeight},
};
// clang-format on

const platform::FormLayout kLayout{.caption = kTitle,
                                   .width = 6600,
                                   .height = 5340,
                                   .style = platform::FormStyle::FixedSingle | platform::FormStyle::CenterScreen,
                                   .controls = kControls};

}  // namespace

const platform::FormLayout& MainFormLayout() { return kLayout; }

}  // namespace nuvick
