#include "MireloLayouts.h"

namespace mirelo {
namespace {

using platform::ControlLayout;
using platform::Kind;
using platform::MenuLayout;

// 70 x 74 pixels at 15 twips per pixel.
constexpr int kEntryWidth = 1050, kEntryHeight = 1110;
constexpr int kIconSize = 480;

const ControlLayout kForm01Controls[] = {
    {.name = L"Pic", .kind = Kind::Image, .index = 0, .left = 120, .top = 120, .width = kEntryWidth, .height = kEntryHeight},
    {.name = L"Pic", .kind = Kind::Image, .index = 1, .left = 1290, .top = 120, .width = kEntryWidth, .height = kEntryHeight},
    {.name = L"Pic", .kind = Kind::Image, .index = 2, .left = 2460, .top = 120, .width = kEntryWidth, .height = kEntryHeight},
    {.name = L"Pic", .kind = Kind::Image, .index = 3, .left = 3630, .top = 120, .width = kEntryWidth, .height = kEntryHeight},
};

const MenuLayout kForm01Menus[] = {
    {.name = L"Menu0", .caption = L"MeinMen\u00FC"},
    {.name = L"MenueEintrag", .index = 0, .caption = L"&1. Eintrag", .parent = L"Menu0"},
    {.name = L"MenueEintrag", .index = 1, .caption = L"&2. Eintrag", .parent = L"Menu0"},
    {.name = L"MenueEintrag", .index = 2, .caption = L"&3. Eintrag", .parent = L"Menu0"},
    {.name = L"MenueEintrag", .index = 3, .caption = L"&4. Eintrag", .parent = L"Menu0"},
};

const ControlLayout kForm1Controls[] = {
    {.name = L"Pic", .kind = Kind::Image, .index = 0, .left = 120, .top = 120, .width = kIconSize, .height = kIconSize},
    {.name = L"Pic", .kind = Kind::Image, .index = 1, .left = 720, .top = 120, .width = kIconSize, .height = kIconSize},
    {.name = L"Pic", .kind = Kind::Image, .index = 2, .left = 1320, .top = 120, .width = kIconSize, .height = kIconSize},
    {.name = L"Pic", .kind = Kind::Image, .index = 3, .left = 1920, .top = 120, .width = kIconSize, .height = kIconSize},
    {.name = L"Pic", .kind = Kind::Image, .index = 4, .left = 2520, .top = 120, .width = kIconSize, .height = kIconSize},
    {.name = L"Pic", .kind = Kind::Image, .index = 5, .left = 3120, .top = 120, .width = kIconSize, .height = kIconSize},
};

const MenuLayout kForm1Menus[] = {
    {.name = L"Menu0", .caption = L"MeinMen\u00FC"},
    {.name = L"MenuEntry", .index = 0, .caption = L"&1. Eintrag", .parent = L"Menu0"},
    {.name = L"MenuEntry", .index = 1, .caption = L"&2. Eintrag", .parent = L"Menu0"},
    {.name = L"MenuEntry", .index = 2, .caption = L"&3. Eintrag", .parent = L"Menu0"},
    {.name = L"MenuEntry", .index = 3, .caption = L"&4. Eintrag", .parent = L"Menu0"},
};

const platform::FormLayout kForm01{.caption = L"Menue2", .width = 4800, .height = 1350,
                                   .style = platform::FormStyle::FixedSingle, .controls = kForm01Controls,
                                   .menus = kForm01Menus};
const platform::FormLayout kForm1{.caption = kTitle, .width = 3720, .height = 720,
                                  .style = platform::FormStyle::FixedSingle, .controls = kForm1Controls,
                                  .menus = kForm1Menus};

}  // namespace

const platform::FormLayout& Form01Layout() { return kForm01; }
const platform::FormLayout& Form1Layout() { return kForm1; }

}  // namespace mirelo
