#include "file-splitter/shell/MainFormLayout.h"

#include "file-splitter/core/Texts.h"

namespace trenzo {
namespace {

using platform::ControlLayout;
using platform::Kind;
namespace Style = platform::Style;

constexpr int kIcon = 240;      // 16 pixels; sized again at load for the screen
constexpr int kTextLeft = 600;  // question texts and options, right of the icons
constexpr int kButtonTop = 4500, kButtonWidth = 1215, kButtonHeight = 375;

// clang-format off
const ControlLayout kControls[] = {
    {.name = L"Image1", .kind = Kind::Image, .index = kIconEstimate, .left = 240, .top = 180, .width = kIcon,
     .height = kIcon},
    {.name = L"Tip", .kind = Kind::Label, .index = kTipEstimate, .left = kTextLeft, .top = 150, .width = 6240,
     .height = 855},
    {.name = L"Frame1", .kind = Kind::Frame, .caption = L"Sicherungsoptionen", .left = 120, .top = 1080, .width = 6840,
     .height = 3000},
    {.name = L"Image1", .kind = Kind::Image, .index = kIconTarget, .left = 120, .top = 330, .width = kIcon,
     .height = kIcon, .container = L"Frame1"},
    {.name = L"Tip", .kind = Kind::Label, .index = kTipTarget,
     .caption = L"Auf welchen Datentr\u00E4ger soll die Sicherung erfolgen?", .left = 480, .top = 330, .width = 6240,
     .height = 255, .container = L"Frame1"},
    {.name = L"Opt", .kind = Kind::OptionButton, .index = kOptDriveA, .caption = L"&Laufwerk A: (Diskette)",
     .left = 480, .top = 630, .width = 2400, .height = 285, .container = L"Frame1"},
    {.name = L"Opt", .kind = Kind::OptionButton, .index = kOptOther, .caption = L"&Andere:", .left = 3000, .top = 630,
     .width = 1080, .height = 285, .container = L"Frame1"},
    {.name = L"Drive1", .kind = Kind::ComboBox, .left = 4140, .top = 600, .width = 2520, .height = 315,
     .style = Style::DropDownList, .container = L"Frame1"},
    {.name = L"Image1", .kind = Kind::Image, .index = kIconClear, .left = 120, .top = 1170, .width = kIcon,
     .height = kIcon, .container = L"Frame1"},
    {.name = L"Tip", .kind = Kind::Label, .index = kTipClear,
     .caption = L"Soll das Sicherungsmedium zuvor noch formatiert werden?", .left = 480, .top = 1170, .width = 6240,
     .height = 255, .container = L"Frame1"},
    {.name = L"Chk", .kind = Kind::CheckBox, .index = kChkClear, .caption = L"&Formatierung", .left = 480, .top = 1470,
     .width = 2400, .height = 285, .container = L"Frame1"},
    {.name = L"Image1", .kind = Kind::Image, .index = kIconAutorun, .left = 120, .top = 2010, .width = kIcon,
     .height = kIcon, .container = L"Frame1"},
    {.name = L"Tip", .kind = Kind::Label, .index = kTipAutorun,
     .caption = L"Soll das Archiv mit der AutoRun- Funktion versehen werden? "
                L"(Mu\u00DF vom Ziel-PC unterst\u00FCtzt werden)",
     .left = 480, .top = 2010, .width = 6240, .height = 435, .container = L"Frame1"},
    {.name = L"Chk", .kind = Kind::CheckBox, .index = kChkAutorun, .caption = L"Auto&Run-Option", .left = 480,
     .top = 2520, .width = 2400, .height = 285, .container = L"Frame1"},
    {.name = L"pbar", .kind = Kind::ProgressBar, .left = 120, .top = 4170, .width = 6840, .height = 240},
    {.name = L"Command1", .kind = Kind::Button, .index = kOk, .caption = L"&OK", .left = 120, .top = kButtonTop,
     .width = kButtonWidth, .height = kButtonHeight, .style = Style::Default},
    {.name = L"Command1", .kind = Kind::Button, .index = kCancel, .caption = L"&Abbrechen", .left = 1455,
     .top = kButtonTop, .width = kButtonWidth, .height = kButtonHeight, .style = Style::Cancel},
    {.name = L"Command1", .kind = Kind::Button, .index = kInfo, .caption = L"&Info", .left = 5745, .top = kButtonTop,
     .width = kButtonWidth, .height = kButtonHeight},
};
// clang-format on

const platform::FormLayout kLayout{
    .caption = kTitle, .width = 7080, .height = 5000, .style = platform::FormStyle::FixedSingle, .controls = kControls};

}  // namespace

const platform::FormLayout& MainFormLayout() { return kLayout; }

}  // namespace trenzo
