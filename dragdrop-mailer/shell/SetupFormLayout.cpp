#include "dragdrop-mailer/shell/SetupFormLayout.h"

#include "dragdrop-mailer/core/Setup.h"
#include "dragdrop-mailer/core/Texts.h"

namespace nuvick {
namespace {

using platform::ControlLayout;
using platform::Kind;
namespace Style = platform::Style;

constexpr int kButtonWidth = 1335, kButtonHeight = 400;

// clang-format off
const ControlLayout kControls[] = {
    {.name = L"Frame1", .kind = Kind::Frame, .index = 0, .caption = L"Wie soll der neue Nuvick-Link hei\u00DFen?",
     .left = 120, .top = 60, .width = 4800, .height = 735},
    {.name = L"Text1", .kind = Kind::TextBox, .left = 120, .top = 300, .width = 4560, .height = 300,
     .container = L"Frame1", .containerIndex = 0},
    {.name = L"Frame1", .kind = Kind::Frame, .index = 1, .caption = L"Wo soll der neue Nuvick-Link erscheinen",
     .left = 120, .top = 900, .width = 4800, .height = 975},
    {.name = L"LocOpt", .kind = Kind::OptionButton, .index = kSendTo, .caption = L"Im Verzeichnis \"Senden an\"",
     .left = 120, .top = 270, .width = 4560, .height = 255, .container = L"Frame1", .containerIndex = 1},
    {.name = L"LocOpt", .kind = Kind::OptionButton, .index = kDesktop,
     .caption = L"Auf der Arbeitsoberfl\u00E4che (Desktop)", .left = 120, .top = 570, .width = 4560, .height = 255,
     .container = L"Frame1", .containerIndex = 1},
    {.name = L"Btn", .kind = Kind::Button, .index = kSetupOk, .caption = L"&OK", .left = 2160, .top = 2040,
     .width = kButtonWidth, .height = kButtonHeight, .style = Style::Disabled},
    {.name = L"Btn", .kind = Kind::Button, .index = kSetupCancel, .caption = L"&Abbruch", .left = 3585, .top = 2040,
     .width = kButtonWidth, .height = kButtonHeight},
};
// clang-format on

const platform::FormLayout kLayout{.caption = kTitle,
                                   .width = 5040,
                                   .height = 2580,
                                   .style = platform::FormStyle::FixedSingle | platform::FormStyle::CenterScreen,
                                   .controls = kControls};

}  // namespace

const platform::FormLayout& SetupFormLayout() { return kLayout; }

}  // namespace nuvick
