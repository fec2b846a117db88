#include "new-folder/shell/MainFormLayout.h"

#include "new-folder/core/Texts.h"

namespace name {
namespace {

using platform::ControlLayout;
using platform::Kind;

// clang-format off
const ControlLayout kControls[] = {
    {.name = L"Text1", .kind = Kind::TextBox, .left = 120, .top = 120, .width = 3495, .height = 315},
    {.name = L"Btn", .kind = Kind::Button, .index = kBtnZaehlen, .caption = L"&Z\u00E4hlen", .left = 120, .top = 600,
     .width = 1095, .height = 375},
    {.name = L"Btn", .kind = Kind::Button, .index = kBtnEnde, .caption = L"&Ende", .left = 2520, .top = 600,
     .width = 1095, .height = 375},
};
// clang-format on

const platform::FormLayout kLayout{
    .caption = kTitle, .width = 3735, .height = 1095, .style = platform::FormStyle::FixedSingle, .controls = kControls};

}  // namespace

const platform::FormLayout& MainFormLayout() { return kLayout; }

}  // namespace name
