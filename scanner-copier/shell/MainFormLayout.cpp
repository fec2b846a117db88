#include "scanner-copier/shell/MainFormLayout.h"

#include "scanner-copier/core/Texts.h"

namespace skovel {
namespace {

using platform::ControlLayout;
using platform::Kind;
namespace Style = platform::Style;

// Positions on the layers are set by the window's sizing rules; these are the design values.
// clang-format off
const ControlLayout kControls[] = {
    {.name = L"TabStrip1", .kind = Kind::TabStrip, .caption = L"Kopierer|Optionen|Hilfe|Info", .left = 60, .top = 60,
     .width = 7680, .height = 5280},
    {.name = L"Layer", .kind = Kind::PictureBox, .index = kLayerCopier, .left = 120, .top = 480, .width = 7560,
     .height = 4800, .style = Style::NoBorder},
    {.name = L"Layer", .kind = Kind::PictureBox, .index = kLayerOptions, .left = 120, .top = 480, .width = 7560,
     .height = 4800, .style = Style::NoBorder | Style::Hidden},
    {.name = L"Layer", .kind = Kind::PictureBox, .index = kLayerHelp, .left = 120, .top = 480, .width = 7560,
     .height = 4800, .style = Style::NoBorder | Style::Hidden},
    {.name = L"Layer", .kind = Kind::PictureBox, .index = kLayerInfo, .left = 120, .top = 480, .width = 7560,
     .height = 4800, .style = Style::NoBorder | Style::Hidden},
    // The copier page.
    {.name = L"ImgEdit1Frame3D", .kind = Kind::PictureBox, .left = 60, .top = 60, .width = 5760, .height = 4680,
     .container = L"Layer", .containerIndex = kLayerCopier},
    {.name = L"CounterImg", .kind = Kind::Label, .caption = L"01", .left = 6000, .top = 60, .width = 1500,
     .height = 840, .style = Style::AlignCenter | Style::Border, .container = L"Layer", .containerIndex = kLayerCopier,
     .toolTip = L"Linksklick: eine Kopie mehr, Rechtsklick: eine weniger"},
    {.name = L"Btn", .kind = Kind::Button, .index = kBtnCopy, .left = 6000, .top = 3240, .width = 1500, .height = 1500,
     .container = L"Layer", .containerIndex = kLayerCopier, .toolTip = L"Kopieren"},
    // The options page.
    {.name = L"SubLayer1", .kind = Kind::PictureBox, .left = 1140, .top = 780, .width = 5280, .height = 3240,
     .style = Style::NoBorder, .container = L"Layer", .containerIndex = kLayerOptions},
    {.name = L"Frame1", .kind = Kind::Frame, .caption = L"Scanner", .width = 5280, .height = 1020,
     .container = L"SubLayer1"},
    {.name = L"ShowSpecificSetupChk", .kind = Kind::CheckBox, .caption = L"Scanner-eigenes Setup anzeigen", .left = 180,
     .top = 300, .width = 4920, .height = 255, .container = L"Frame1"},
    {.name = L"ShowSpecificSetupFirstPageChk", .kind = Kind::CheckBox, .caption = L"Nur beim ersten Scan", .left = 480,
     .top = 620, .width = 4620, .height = 255, .container = L"Frame1"},
    {.name = L"Frame2", .kind = Kind::Frame, .caption = L"Ger\u00E4te", .top = 1140, .width = 5280, .height = 960,
     .container = L"SubLayer1"},
    {.name = L"Btn", .kind = Kind::Button, .index = kBtnScanner, .caption = L"&Scannerauswahl", .left = 180, .top = 360,
     .width = 1560, .height = 420, .container = L"Frame2"},
    {.name = L"Btn", .kind = Kind::Button, .index = kBtnPrinter, .caption = L"&Druckerauswahl", .left = 1860,
     .top = 360, .width = 1560, .height = 420, .container = L"Frame2"},
    {.name = L"Btn", .kind = Kind::Button, .index = kBtnImageSettings, .caption = L"&Bildeinstellungen", .left = 3540,
     .top = 360, .width = 1560, .height = 420, .container = L"Frame2"},
    {.name = L"Frame3", .kind = Kind::Frame, .caption = L"Ausdruck", .top = 2220, .width = 5280, .height = 660,
     .container = L"SubLayer1"},
    {.name = L"AskBeforePrintChk", .kind = Kind::CheckBox, .caption = L"Ausdruck quittieren lassen", .left = 180,
     .top = 300, .width = 4920, .height = 255, .container = L"Frame3"},
    // The help page and the about page.
    {.name = L"Rtf", .kind = Kind::RichText, .left = 60, .top = 60, .width = 7440, .height = 4680,
     .style = Style::ReadOnly | Style::VScroll, .container = L"Layer", .containerIndex = kLayerHelp},
    {.name = L"BfInfo", .kind = Kind::Label, .left = 1380, .top = 1380, .width = 4800, .height = 2040,
     .style = Style::AlignCenter | Style::NoPrefix, .container = L"Layer", .containerIndex = kLayerInfo},
};
// clang-format on

const platform::FormLayout kLayout{.caption = kTitle,
                                   .width = 7800,
                                   .height = 5400,
                                   .style = platform::FormStyle::Sizable | platform::FormStyle::MaxButton,
                                   .controls = kControls};

}  // namespace

const platform::FormLayout& MainFormLayout() { return kLayout; }

}  // namespace skovel
