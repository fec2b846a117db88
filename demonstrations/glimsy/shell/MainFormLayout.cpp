#include "demonstrations/glimsy/shell/MainFormLayout.h"
#include "demonstrations/glimsy/shell/Texts.h"

namespace glimsy {
namespace {

using platform::ControlLayout;
using platform::Kind;
namespace Style = platform::Style;

constexpr int kButtonTop = 1140, kButtonWidth = 1500, kButtonHeight = 495;

// The window stays narrower than 513 pixels: a plain mouse move over it at that position would
// read as a tray click, as the decoding has it.
// clang-format off
const ControlLayout kControls[] = {
    {.name = L"Frame1", .kind = Kind::Frame, .caption = L"Letzte Mausaktion", .left = 120, .top = 120, .width = 4740,
     .height = 855},
    {.name = L"Label1", .kind = Kind::Label, .left = 240, .top = 360, .width = 4260, .height = 300,
     .style = Style::AlignCenter, .container = L"Frame1"},
    {.name = L"Command1", .kind = Kind::Button, .caption = L"Icon hinzuf\u00FCgen", .left = 120, .top = kButtonTop,
     .width = kButtonWidth, .height = kButtonHeight},
    {.name = L"Command2", .kind = Kind::Button, .caption = L"Icon \u00E4ndern", .left = 1740, .top = kButtonTop,
     .width = kButtonWidth, .height = kButtonHeight},
    {.name = L"Command3", .kind = Kind::Button, .caption = L"Icon l\u00F6schen", .left = 3360, .top = kButtonTop,
     .width = kButtonWidth, .height = kButtonHeight},
    {.name = L"Picture1", .kind = Kind::Image, .index = 0, .left = 120, .top = 1800, .width = 480, .height = 480},
    {.name = L"Picture1", .kind = Kind::Image, .index = 1, .left = 720, .top = 1800, .width = 480, .height = 480},
    {.name = L"DblClkDelay", .kind = Kind::Timer, .style = Style::Disabled, .value = 1000},
};
// clang-format on

const platform::FormLayout kLayout{
    .caption = kTitle, .width = 4980, .height = 2400, .style = platform::FormStyle::FixedSingle, .controls = kControls};

}  // namespace

const platform::FormLayout& MainFormLayout() { return kLayout; }

}  // namespace glimsy
