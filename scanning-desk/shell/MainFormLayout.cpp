#include "MainFormLayout.h"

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
const ControlLayout kControls[] = {
    {L"Frame4", Kind::Frame, -1, L"Steuerung", 120, 60, 2760, 1260},
    {L"Btn", Kind::Button, 0, L"&Scannen", 180, 300, 1140, 420, Style::Default, L"Frame4"},
    {L"Btn", Kind::Button, 2, L"&Faxen", 1440, 300, 1140, 420, Style::None, L"Frame4"},
    {L"Btn", Kind::Button, 1, L"&Ende", 180, 780, 1140, 420, Style::None, L"Frame4"},
    {L"Btn", Kind::Button, 3, L"&Info", 1440, 780, 1140, 420, Style::None, L"Frame4"},
    {L"Frame3", Kind::Frame, -1, L"Scanner-Setup anzeigen", 120, 1440, 2760, 1140},
    {L"SetupOpt", Kind::OptionButton, 0, L"&Nie", 180, 300, 2460, 255, Style::None, L"Frame3"},
    {L"SetupOpt", Kind::OptionButton, 1, L"Nur bei der &1. Seite", 180, 560, 2460, 255, Style::None, L"Frame3"},
    {L"SetupOpt", Kind::OptionButton, 2, L"&Immer", 180, 820, 2460, 255, Style::None, L"Frame3"},
    {L"Frame5", Kind::Frame, -1, L"Scan-Faxformat", 120, 2700, 2760, 1140},
    {L"FormatOpt", Kind::OptionButton, 0, L"Gleiche Pi&xelmenge", 180, 300, 2460, 255, Style::None, L"Frame5"},
    {L"FormatOpt", Kind::OptionButton, 1, L"Gleiche &Gr\u00F6\u00DFe", 180, 560, 2460, 255, Style::None, L"Frame5"},
    {L"FormatOpt", Kind::OptionButton, 2, L"Auf Seitengr\u00F6\u00DFe &anpassen", 180, 820, 2460, 255, Style::None,
     L"Frame5"},
    {L"Frame2", Kind::Frame, -1, L"Treiberauswahl", 120, 3960, 2760, 780},
    {L"PrnList", Kind::ComboBox, -1, L"", 180, 300, 2400, 1800, Style::DropDownList, L"Frame2"},
    {L"Frame1", Kind::Frame, -1, L"Seiten\u00FCbersicht", 3000, 60, 1860, 5880},
    {L"ImgThumbnail1Frame3D", Kind::PictureBox, -1, L"", 120, 300, 1620, 5100, Style::None, L"Frame1"},
    {L"CountLbl", Kind::Label, -1, L"", 120, 5520, 1620, 255, Style::AlignCenter, L"Frame1"},
    {L"CurrPageFrame", Kind::Frame, -1, L"Aktuelle Seite", 4980, 60, 4860, 5880},
    {L"ImgEdit1Frame3D", Kind::PictureBox, -1, L"", 120, 300, 4620, 4560, Style::None, L"CurrPageFrame"},
    {L"Btn", Kind::Button, 4, L"A&lles", 120, 4980, 960, 375, Style::None, L"CurrPageFrame"},
    {L"Btn", Kind::Button, 5, L"1&00%", 1200, 4980, 960, 375, Style::None, L"CurrPageFrame"},
    {L"ZoomLbl", Kind::Label, -1, L"&Zoom (100%):", 2400, 5040, 2340, 255, Style::None, L"CurrPageFrame"},
    {L"ZoomSlider", Kind::Slider, -1, L"", 120, 5400, 4620, 390, Style::None, L"CurrPageFrame", -1, nullptr,
     kZoomSliderMax},
};

const platform::MenuLayout kMenus[] = {
    {L"PumMain", -1, L"PumMain", nullptr, platform::MenuStyle::Hidden},
    {L"pum", 0, L"Erneut &scannen", L"PumMain"},
    {L"pum", 1, L"Seite &l\u00F6schen", L"PumMain"},
    {L"pum", 2, L"-", L"PumMain"},
    {L"pum", 3, L"&Abbrechen", L"PumMain"},
};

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
    static const platform::FormLayout with98{kDubrin98.title, kFormWidth, kFormHeight, platform::FormStyle::FixedSingle,
                                             kControls, kMenus};
    static const platform::FormLayout without{kDubrin95.title, kFormWidth, kFormHeight,
                                              platform::FormStyle::FixedSingle, ControlsWithoutPrinterList()};
    return build.printerList ? with98 : without;
}

}  // namespace dubrin
