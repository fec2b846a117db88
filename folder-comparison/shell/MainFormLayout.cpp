#include "folder-comparison/shell/MainFormLayout.h"
#include "folder-comparison/core/Texts.h"

namespace sondrak {
namespace {

using platform::ControlLayout;
using platform::Kind;
using platform::MenuLayout;
namespace Style = platform::Style;

constexpr int kButtonWidth = 1095, kButtonHeight = 375, kButtonTop = 330;

// clang-format off
const ControlLayout kControls[] = {
    {.name = L"Frame1", .kind = Kind::Frame, .caption = L"Vergleichsliste", .left = 120, .top = 60, .width = 9480,
     .height = 4620},
    {.name = L"Liste", .kind = Kind::ListView, .left = 120, .top = 240, .width = 9240, .height = 4260,
     .style = Style::OleDrop | Style::FullRowSelect | Style::OwnerData, .container = L"Frame1"},
    {.name = L"Frame3", .kind = Kind::Frame, .caption = L"Steuerung", .left = 120, .top = 4740, .width = 4800,
     .height = 900},
    {.name = L"Btn", .kind = Kind::Button, .index = kBtnAbgleich, .caption = L"&Abgleich", .left = 120,
     .top = kButtonTop, .width = kButtonWidth, .height = kButtonHeight, .container = L"Frame3"},
    {.name = L"Btn", .kind = Kind::Button, .index = kBtnVergleich, .caption = L"&Vergleich", .left = 1275,
     .top = kButtonTop, .width = kButtonWidth, .height = kButtonHeight, .container = L"Frame3"},
    {.name = L"Btn", .kind = Kind::Button, .index = kBtnEnde, .caption = L"&Ende", .left = 2430, .top = kButtonTop,
     .width = kButtonWidth, .height = kButtonHeight, .container = L"Frame3"},
    {.name = L"Btn", .kind = Kind::Button, .index = kBtnHilfe, .caption = L"&Hilfe", .left = 3585, .top = kButtonTop,
     .width = kButtonWidth, .height = kButtonHeight, .container = L"Frame3"},
    {.name = L"Frame2", .kind = Kind::Frame, .caption = L"Optionen", .left = 5040, .top = 4740, .width = 4560,
     .height = 900},
    {.name = L"SpeedCheck", .kind = Kind::CheckBox, .caption = L"&schnellere Ausf\u00FChrung", .left = 120, .top = 270,
     .width = 2280, .height = 255, .container = L"Frame2"},
    {.name = L"ToolTipCheck", .kind = Kind::CheckBox, .caption = L"&ToolTips anzeigen", .left = 120, .top = 560,
     .width = 2280, .height = 255, .container = L"Frame2"},
    {.name = L"CompModeOpt", .kind = Kind::OptionButton, .index = kOptDate, .caption = L"&Datenabgleich", .left = 2520,
     .top = 270, .width = 1920, .height = 255, .container = L"Frame2"},
    {.name = L"CompModeOpt", .kind = Kind::OptionButton, .index = kOptBinary, .caption = L"&Bin\u00E4rvergleich",
     .left = 2520, .top = 560, .width = 1920, .height = 255, .container = L"Frame2"},
    {.name = L"Bar", .kind = Kind::ProgressBar, .left = 120, .top = 5760, .width = 9480, .height = 240},
    {.name = L"Status", .kind = Kind::StatusBar, .left = 0, .top = 6090, .width = 9720, .height = 300},
};
// clang-format on

// clang-format off
const MenuLayout kMenus[] = {
    {.name = L"pum", .caption = L"pum", .style = platform::MenuStyle::Hidden},
    {.name = L"pumXXX", .index = kPopCopyRight, .caption = L"--> kopiere nach rechts", .parent = L"pum"},
    {.name = L"pumXXX", .index = kPopCopyLeft, .caption = L"<-- kopiere nach links", .parent = L"pum"},
    {.name = L"pumXXX", .index = 3, .caption = L"-", .parent = L"pum"},
    {.name = L"pumXXX", .index = kPopDeleteRight, .caption = L"X-> rechts l\u00F6schen", .parent = L"pum"},
    {.name = L"pumXXX", .index = kPopDeleteLeft, .caption = L"<-X links l\u00F6schen", .parent = L"pum"},
    {.name = L"pumXXX", .index = kPopDeleteBoth, .caption = L"XX  beide l\u00F6schen", .parent = L"pum"},
    {.name = L"pumXXX", .index = 7, .caption = L"-", .parent = L"pum"},
    {.name = L"pumXXX", .index = kPopSkip, .caption = L"][ \u00FCbergehen", .parent = L"pum"},
    {.name = L"pumXXX", .index = 9, .caption = L"-", .parent = L"pum"},
    {.name = L"pumXXX", .index = kPopCancel, .caption = L"&Abbrechen", .parent = L"pum"},
};
// clang-format on

const platform::FormLayout kLayout{.caption = kTitle,
                                   .width = 9720,
                                   .height = 6390,
                                   .style = platform::FormStyle::FixedSingle | platform::FormStyle::CenterScreen,
                                   .controls = kControls,
                                   .menus = kMenus};

}  // namespace

const platform::FormLayout& MainFormLayout() { return kLayout; }

}  // namespace sondrak
