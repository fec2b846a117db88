#include "mail-recipients/shell/MainFormLayout.h"
#include "mail-recipients/core/Texts.h"

namespace brevix {
namespace {

using platform::ControlLayout;
using platform::FormLayout;
using platform::Kind;
using platform::MenuLayout;
namespace Style = platform::Style;
namespace FormStyle = platform::FormStyle;

constexpr int kButtonWidth = 1215, kButtonHeight = 375;

// The two lists show their records in the order the window keeps them in (RecordList.h): they do
// not sort themselves.
// clang-format off
const ControlLayout kMainControls[] = {
    {.name = L"Frame1", .kind = Kind::Frame, .caption = L"Adressen", .left = 120, .top = 60, .width = 3480,
     .height = 4440},
    {.name = L"AdrList", .kind = Kind::ListBox, .left = 120, .top = 270, .width = 3240, .height = 3720,
     .style = Style::MultiSelect, .container = L"Frame1"},
    {.name = L"AdrDisplay", .kind = Kind::Label, .left = 120, .top = 4080, .width = 3240, .height = 255,
     .style = Style::NoPrefix, .container = L"Frame1"},
    {.name = L"Frame2", .kind = Kind::Frame, .caption = L"Mail-Clients", .left = 3720, .top = 60, .width = 3480,
     .height = 2280},
    {.name = L"McList", .kind = Kind::ListBox, .left = 120, .top = 270, .width = 3240, .height = 1860,
     .container = L"Frame2"},
    {.name = L"HlpDisplay", .kind = Kind::Label,
     .caption = L"1) W\u00E4hlen Sie die gew\u00FCnschten Empf\u00E4nger aus. "
                L"2) W\u00E4hlen Sie den betreffenden Client aus. "
                L"3) Senden Sie die Adressen in die ge\u00F6ffnete E-mail-Applikation",
     .left = 3720, .top = 2460, .width = 3480, .height = 1080},
    {.name = L"AllwaysOnTop", .kind = Kind::CheckBox, .caption = L"Immer oben", .left = 3720, .top = 3660,
     .width = 1800, .height = 255},
    {.name = L"Btn", .kind = Kind::Button, .index = kTransferButton, .caption = L"&\u00DCbertragen", .left = 120,
     .top = 4620, .width = kButtonWidth, .height = kButtonHeight, .style = Style::Disabled},
    {.name = L"Btn", .kind = Kind::Button, .index = kInfoButton, .caption = L"&Info", .left = 4680, .top = 4620,
     .width = kButtonWidth, .height = kButtonHeight},
    {.name = L"Btn", .kind = Kind::Button, .index = kEndButton, .caption = L"&Ende", .left = 5985, .top = 4620,
     .width = kButtonWidth, .height = kButtonHeight, .style = Style::Cancel},
};
// clang-format on

// clang-format off
const MenuLayout kMainMenus[] = {
    {.name = L"pummain", .caption = L"pummain", .style = platform::MenuStyle::Hidden},
    {.name = L"pum", .index = kInsertEntry, .caption = L"&Einf\u00FCgen", .parent = L"pummain"},
    {.name = L"pum", .index = kChangeEntry, .caption = L"&\u00C4ndern", .parent = L"pummain"},
    {.name = L"pum", .index = kDeleteEntry, .caption = L"&L\u00F6schen", .parent = L"pummain"},
    {.name = L"pum", .index = kSeparatorEntry, .caption = L"-", .parent = L"pummain"},
    {.name = L"pum", .index = kCancelEntry, .caption = L"&Abbrechen", .parent = L"pummain"},
};
// clang-format on

const FormLayout kMain{.caption = kTitle,
                       .width = 7320,
                       .height = 5115,
                       .style = FormStyle::FixedSingle,
                       .controls = kMainControls,
                       .menus = kMainMenus};

}  // namespace

const FormLayout& MainFormLayout() { return kMain; }

}  // namespace brevix
