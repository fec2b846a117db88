#include "demonstrations/mirelo/shell/CheckMarkFormLayout.h"

#include "demonstrations/mirelo/shell/MainFormLayout.h"
#include "demonstrations/mirelo/shell/Texts.h"

namespace mirelo {
namespace {

using platform::ControlLayout;
using platform::Kind;
using platform::MenuLayout;

constexpr int kIconSize = 480;

// clang-format off
const ControlLayout kControls[] = {
    {.name = L"Pic", .kind = Kind::Image, .index = 0, .left = 120, .top = 120, .width = kIconSize, .height = kIconSize},
    {.name = L"Pic", .kind = Kind::Image, .index = 1, .left = 720, .top = 120, .width = kIconSize, .height = kIconSize},
    {.name = L"Pic", .kind = Kind::Image, .index = 2, .left = 1320, .top = 120, .width = kIconSize,
     .height = kIconSize},
    {.name = L"Pic", .kind = Kind::Image, .index = 3, .left = 1920, .top = 120, .width = kIconSize,
     .height = kIconSize},
    {.name = L"Pic", .kind = Kind::Image, .index = 4, .left = 2520, .top = 120, .width = kIconSize,
     .height = kIconSize},
    {.name = L"Pic", .kind = Kind::Image, .index = 5, .left = 3120, .top = 120, .width = kIconSize,
     .height = kIconSize},
};
// clang-format on

// clang-format off
const MenuLayout kMenus[] = {
    {.name = L"Menu0", .caption = L"MeinMen\u00FC"},
    {.name = L"MenuEntry", .index = 0, .caption = L"&1. Eintrag", .parent = L"Menu0"},
    {.name = L"MenuEntry", .index = 1, .caption = L"&2. Eintrag", .parent = L"Menu0"},
    {.name = L"MenuEntry", .index = 2, .caption = L"&3. Eintrag", .parent = L"Menu0"},
    {.name = L"MenuEntry", .index = 3, .caption = L"&4. Eintrag", .parent = L"Menu0"},
};
// clang-format on

const platform::FormLayout kLayout{.caption = kTitle,
                                   .width = 3720,
                                   .height = 720,
                                   .style = platform::FormStyle::FixedSingle,
                                   .controls = kControls,
                                   .menus = kMenus};

}  // namespace

const platform::FormLayout& CheckMarkFormLayout() { return kLayout; }

}  // namespace mirelo
