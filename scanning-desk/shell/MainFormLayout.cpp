#include "scanning-desk/shell/MainFormLayout.h"

#include <algorithm>
#include <iterator>
#include <string_view>
#include <vector>

namespace dubrin {
namespace {

using platform::ControlLayout;
using platform::Kind;
namespace Style = platform::Style;

// Left the controls, in the middle the thumbnails, right the page.
// clang-format off
const ControlLayout kControls[] = {
    {.name = L"Frame4", .kind = Kind::Frame, .caption = L"Steuerung", .left = 120, .top = 60, .width = 2760,
     .height = 1260},
    {.name = L"Btn", .kind = Kind::Button, .index = kBtnScan, .caption = L"&Scannen", .left = 180, .top = 300,
     .width = 1140, .height = 420, .style = Style::Default, .container = L"Frame4"},
    {.name = L"Btn", .kind = Kind::Button, .index = kBtnFax, .caption = L"&Faxen", .left = 1440, .top = 300,
     .width = 1140, .height = 420, .container = L"Frame4"},
    {.name = L"Btn", .kind = Kind::Button, .index = kBtnEnd, .caption = L"&Ende", .left = 180, .top = 780,
     .width = 1140, .height = 420, .container = L"Frame4"},
    {.name = L"Btn", .kind = Kind::Button, .index = kBtnInfo, .caption = L"&Info", .left = 1440, .top = 780,
     .width = 1140, .height = 420, .container = L"Frame4"},
    {.name = L"Frame3", .kind = Kind::Frame, .caption = L"Scanner-Setup anzeigen", .left = 120, .top = 1440,
     .width = 2760, .height = 1140},
    {.name = L"SetupOpt", .kind = Kind::OptionButton, .index = kSetupNever, .caption = L"&Nie", .left = 180, .top = 300,
     .width = 2460, .height = 255, .container = L"Frame3"},
    {.name = L"SetupOpt", .kind = Kind::OptionButton, .index = kSetupFirstPage, .caption = L"Nur bei der &1. Seite",
     .left = 180, .top = 560, .width = 2460, .height = 255, .container = L"Frame3"},
    {.name = L"SetupOpt", .kind = Kind::OptionButton, .index = kSetupAlways, .caption = L"&Immer", .left = 180,
     .top = 820, .width = 2460, .height = 255, .container = L"Frame3"},
    {.name = L"Frame5", .kind = Kind::Frame, .caption = L"Scan-Faxformat", .left = 120, .top = 2700, .width = 2760,
     .height = 1140},
    {.name = L"FormatOpt", .kind = Kind::OptionButton, .index = kFormatSamePixels, .caption = L"Gleiche Pi&xelmenge",
     .left = 180, .top = 300, .width = 2460, .height = 255, .container = L"Frame5"},
    {.name = L"FormatOpt", .kind = Kind::OptionButton, .index = kFormatSameSize, .caption = L"Gleiche &Gr\u00F6\u00DFe",
     .left = 180, .top = 560, .width = 2460, .height = 255, .container = L"Frame5"},
    {.name = L"FormatOpt", .kind = Kind::OptionButton, .index = kFormatFitToPage,
     .caption = L"Auf Seitengr\u00F6\u00DFe &anpassen", .left = 180, .top = 820, .width = 2460, .height = 255,
     .container = L"Frame5"},
    {.name = L"Frame2", .kind = Kind::Frame, .caption = L"Treiberauswahl", .left = 120, .top = 3960, .width = 2760,
     .height = 780},
    {.name = L"PrnList", .kind = Kind::ComboBox, .left = 180, .top = 300, .width = 2400, .height = 1800,
     .style = Style::DropDownList, .container = L"Frame2"},
    {.name = L"Frame1", .kind = Kind::Frame, .caption = L"Seiten\u00FCbersicht", .left = 3000, .top = 60, .width = 1860,
     .height = 5880},
    {.name = L"ImgThumbnail1Frame3D", .kind = Kind::PictureBox, .left = 120, .top = 300, .width = 1620, .height = 5100,
     .container = L"Frame1"},
    {.name = L"CountLbl", .kind = Kind::Label, .left = 120, .top = 5520, .width = 1620, .height = 255,
     .style = Style::AlignCenter, .container = L"Frame1"},
    {.name = L"CurrPageFrame", .kind = Kind::Frame, .caption = L"Aktuelle Seite", .left = 4980, .top = 60,
     .width = 4860, .height = 5880},
    {.name = L"ImgEdit1Frame3D", .kind = Kind::PictureBox, .left = 120, .top = 300, .width = 4620, .height = 4560,
     .container = L"CurrPageFrame"},
    {.name = L"Btn", .kind = Kind::Button, .index = kBtnFit, .caption = L"A&lles", .left = 120, .top = 4980,
     .width = 960, .height = 375, .container = L"CurrPageFrame"},
    {.name = L"Btn", .kind = Kind::Button, .index = kBtnFullSize, .caption = L"1&00%", .left = 1200, .top = 4980,
     .width = 960, .height = 375, .container = L"CurrPageFrame"},
    {.name = L"ZoomLbl", .kind = Kind::Label, .caption = L"&Zoom (100%):", .left = 2400, .top = 5040, .width = 2340,
     .height = 255, .container = L"CurrPageFrame"},
    {.name = L"ZoomSlider", .kind = Kind::Slider, .left = 120, .top = 5400, .width = 4620, .height = 390,
     .container = L"CurrPageFrame", .value = kZoomSliderMax},
};
// clang-format on

// clang-format off
const platform::MenuLayout kMenus[] = {
    {.name = L"PumMain", .caption = L"PumMain", .style = platform::MenuStyle::Hidden},
    {.name = L"pum", .index = kPumRescan, .caption = L"Erneut &scannen", .parent = L"PumMain"},
    {.name = L"pum", .index = kPumDelete, .caption = L"Seite &l\u00F6schen", .parent = L"PumMain"},
    {.name = L"pum", .index = 2, .caption = L"-", .parent = L"PumMain"},
    {.name = L"pum", .index = kPumCancel, .caption = L"&Abbrechen", .parent = L"PumMain"},
};
// clang-format on

bool OnlyWithPrinterList(const ControlLayout& row) {
    return std::wstring_view(row.name) == L"Frame2" || std::wstring_view(row.name) == L"PrnList";
}

// The Windows 95 window: the same rows without the printer frame.
const std::vector<ControlLayout>& ControlsWithoutPrinterList() {
    static const std::vector<ControlLayout> rows = [] {
        std::vector<ControlLayout> kept;
        std::copy_if(std::begin(kControls), std::end(kControls), std::back_inserter(kept),
                     [](const ControlLayout& row) { return !OnlyWithPrinterList(row); });
        return kept;
    }();
    return rows;
}

constexpr int kFormWidth = 9960, kFormHeight = 6060;

}  // namespace

const platform::FormLayout& MainFormLayout(const DeskBuild& build) {
    static const platform::FormLayout with98{.caption = kDubrin98.title,
                                             .width = kFormWidth,
                                             .height = kFormHeight,
                                             .style = platform::FormStyle::FixedSingle,
                                             .controls = kControls,
                                             .menus = kMenus};
    static const platform::FormLayout without{.caption = kDubrin95.title,
                                              .width = kFormWidth,
                                              .height = kFormHeight,
                                              .style = platform::FormStyle::FixedSingle,
                                              .controls = ControlsWithoutPrinterList()};
    return build.printerList ? with98 : without;
}

}  // namespace dubrin
