#include "demonstrations/mirelo/shell/MainFormLayout.h"

namespace mirelo {
namespace {

using platform::ControlLayout;
using platform::Kind;
using platform::MenuLayout;

// 70 x 74 pixels at 15 twips per pixel.
constexpr int kEntryWidth = 1050, kEntryHeight = 1110;

// clang-format off
const ControlLayout kControls[] = {
    {.name = L"Pic", .kind = Kind::Image, .index = 0, .left = 120, .top = 120, .width = kEntryWidth,
     .height = kEntryHeight},
    {.name = L"Pic", .kind = Kind::Image, .index = 1, .left = 1290, .top = 120, .width = kEntryWidth,
     .height = kEntryHeight},
    {.name = L"Pic", .kind = Kind::Image, .index = 2, .left = 2460, .top = 120, .width = kEntryWidth,
     .height = kEntryHeight},
    {.name = L"Pic", .kind = Kind::Image, .index = 3, .left = 3630, .top = 120, .width = kEntryWidth,
     .height = kEntryHeight},
};
// clang-format on

// clang-format off
const MenuLayout kMenus[] = {
    {.name = L"Menu0", .caption = L"MeinMen\u00FC"},
    {.name = L"MenueEintrag", .index = 0, .caption = L"&1. Eintrag", .parent = L"Menu0"},
    {.name = L"MenueEintrag", .index = 1, .caption = L"&2. Eintrag", .parent = L"Menu0"},
    {.name = L"MenueEintrag", .index = 2, .caption = L"&3. Eintrag", .parent = L"Menu0"},
    {.name = L"MenueEintrag", .index = 3, .caption = L"&4. Eintrag", .parent = L"Menu0"},
};
// clang-format on

const platform::FormLayout kLayout{.caption = L"Menue2",
                                   .width = 4800,
                                   .height = 1350,
                                   .style = platform::FormStyle::FixedSingle,
                                   .controls = kControls,
                                   .menus = kMenus};

}  // namespace

const platform::FormLayout& MainFormLayout() { return kLayout; }

}  // namespace mirelo
