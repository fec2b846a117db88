#include "mail-recipients/shell/HelpFormLayout.h"

namespace brevix {
namespace {

using platform::ControlLayout;
using platform::FormLayout;
using platform::Kind;
namespace Style = platform::Style;
namespace FormStyle = platform::FormStyle;

// The design size of the toolbox's help window, with a frame "Hilfe" of its own.
// clang-format off
const ControlLayout kHelpControls[] = {
    {.name = L"Frame1", .kind = Kind::Frame, .caption = L"Hilfe", .left = 60, .top = 60, .width = 6432, .height = 4332},
    {.name = L"Text1", .kind = Kind::RichText, .left = 120, .top = 240, .width = 6192, .height = 3972,
     .style = Style::ReadOnly | Style::VScroll, .container = L"Frame1"},
    {.name = L"Command1", .kind = Kind::Button, .index = kHelpOkButton, .caption = L"&OK", .left = 5220, .top = 4500,
     .width = 1272, .height = 372, .style = Style::Default | Style::Cancel},
    {.name = L"Command1", .kind = Kind::Button, .index = kAboutButton, .caption = L"&\u00DCber ...", .left = 3840,
     .top = 4500, .width = 1272, .height = 372},
};
// clang-format on

const FormLayout kHelp{
    .caption = L"Hilfe", .width = 6570, .height = 4950, .style = FormStyle::FixedSingle, .controls = kHelpControls};

}  // namespace

const FormLayout& HelpFormLayout() { return kHelp; }

}  // namespace brevix
