#include "free-space-monitor/shell/MainFormLayout.h"
#include "free-space-monitor/core/Texts.h"

namespace kondra {
namespace {

using platform::ControlLayout;
using platform::Kind;
using platform::MenuLayout;

constexpr int kDesignInterval = 10000;  // ms, until the settings are read

// clang-format off
const ControlLayout kControls[] = {
    {.name = L"Timer1", .kind = Kind::Timer, .value = kDesignInterval},
};
// clang-format on

// clang-format off
const MenuLayout kMenus[] = {
    {.name = L"pum", .caption = L"pum", .style = platform::MenuStyle::Hidden},
    {.name = L"pumxxx", .index = kMenuOpen, .caption = L"&\u00D6ffnen", .parent = L"pum"},
    {.name = L"pumxxx", .index = 2, .caption = L"-", .parent = L"pum"},
    {.name = L"pumxxx", .index = kMenuOptions, .caption = L"&Optionen", .parent = L"pum"},
    {.name = L"pumxxx", .index = kMenuHelp, .caption = L"&Hilfe", .parent = L"pum"},
    {.name = L"pumxxx", .index = 5, .caption = L"-", .parent = L"pum"},
    {.name = L"pumxxx", .index = kMenuEnd, .caption = L"&Beenden", .parent = L"pum"},
    {.name = L"pumxxx", .index = 7, .caption = L"-", .parent = L"pum"},
    {.name = L"pumxxx", .index = kMenuCancel, .caption = L"&Abbrechen", .parent = L"pum"},
};
// clang-format on

const platform::FormLayout kMainForm{.caption = kTitle,
                                     .width = 1800,
                                     .height = 600,
                                     .style = platform::FormStyle::FixedSingle,
                                     .controls = kControls,
                                     .menus = kMenus};

}  // namespace

const platform::FormLayout& MainFormLayout() { return kMainForm; }

}  // namespace kondra
