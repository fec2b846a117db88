#include "shutdown-tool/shell/MainFormLayout.h"

#include "shutdown-tool/core/Texts.h"

namespace halden {
namespace {

using platform::ControlLayout;
using platform::Kind;
using platform::MenuLayout;
namespace Style = platform::Style;
namespace MenuStyle = platform::MenuStyle;

// clang-format off
const ControlLayout kControls[] = {
    {.name = L"DblClkDelay", .kind = Kind::Timer, .style = Style::Disabled, .value = 1000},
};
// clang-format on

// clang-format off
const MenuLayout kMenus[] = {
    {.name = L"pum", .caption = L"BF", .style = MenuStyle::Hidden},
    {.name = L"pumHalden", .index = kPumShutdown, .caption = L"Windows &beenden", .parent = L"pum"},
    {.name = L"pumHalden", .index = kPumRestart, .caption = L"Windows neu &starten", .parent = L"pum"},
    {.name = L"pumHalden", .index = kPumLogOff, .caption = L"Neue &Anmeldung", .parent = L"pum"},
    {.name = L"pumHalden", .index = 3, .caption = L"-", .parent = L"pum"},
    {.name = L"pumHalden", .index = kPumForce, .caption = L"&Ende erzwingen", .parent = L"pum"},
    {.name = L"pumHalden", .index = 5, .caption = L"-", .parent = L"pum"},
    {.name = L"pumHalden", .index = kPumQuit, .caption = L"&Programm beenden", .parent = L"pum"},
    {.name = L"pumHalden", .index = kPumInfo, .caption = L"&Info && Hilfe", .parent = L"pum"},
    {.name = L"pumHalden", .index = 8, .caption = L"-", .parent = L"pum"},
    {.name = L"pumHalden", .index = kPumCancel, .caption = L"&Abbrechen", .parent = L"pum"},
};
// clang-format on

const platform::FormLayout kLayout{.caption = kTitle,
                                   .width = 3000,
                                   .height = 1500,
                                   .style = platform::FormStyle::FixedSingle | platform::FormStyle::ToolWindow,
                                   .controls = kControls,
                                   .menus = kMenus};

}  // namespace

const platform::FormLayout& MainFormLayout() { return kLayout; }

}  // namespace halden
