#include "MainFormLayout.h"

#include "Texts.h"

namespace skovel {
namespace {

using platform::ControlLayout;
using platform::Kind;
namespace Style = platform::Style;

// Positions on the layers are set by the window's sizing rules; these are the design values.
const ControlLayout kControls[] = {
    {L"TabStrip1", Kind::TabStrip, -1, L"Kopierer|Optionen|Hilfe|Info", 60, 60, 7680, 5280},
    {L"Layer", Kind::PictureBox, 0, L"", 120, 480, 7560, 4800, Style::NoBorder},
    {L"Layer", Kind::PictureBox, 1, L"", 120, 480, 7560, 4800, Style::NoBorder | Style::Hidden},
    {L"Layer", Kind::PictureBox, 2, L"", 120, 480, 7560, 4800, Style::NoBorder | Style::Hidden},
    {L"Layer", Kind::PictureBox, 3, L"", 120, 480, 7560, 4800, Style::NoBorder | Style::Hidden},
    // The copier page.
    {L"ImgEdit1Frame3D", Kind::PictureBox, -1, L"", 60, 60, 5760, 4680, Style::None, L"Layer", 0},
    {L"CounterImg", Kind::Label, -1, L"01", 6000, 60, 1500, 840, Style::AlignCenter | Style::Border, L"Layer", 0,
     L"Linksklick: eine Kopie mehr, Rechtsklick: eine weniger"},
    {L"Btn", Kind::Button, 0, L"", 6000, 3240, 1500, 1500, Style::None, L"Layer", 0, L"Kopieren"},
    // The options page.
    {L"SubLayer1", Kind::PictureBox, -1, L"", 1140, 780, 5280, 3240, Style::NoBorder, L"Layer", 1},
    {L"Frame1", Kind::Frame, -1, L"Scanner", 0, 0, 5280, 1020, Style::None, L"SubLayer1"},
    {L"ShowSpecificSetupChk", Kind::CheckBox, -1, L"Scanner-eigenes Setup anzeigen", 180, 300, 4920, 255,
     Style::None, L"Frame1"},
    {L"ShowSpecificSetupFirstPageChk", Kind::CheckBox, -1, L"Nur beim ersten Scan", 480, 620, 4620, 255, Style::None,
     L"Frame1"},
    {L"Frame2", Kind::Frame, -1, L"Ger\u00E4te", 0, 1140, 5280, 960, Style::None, L"SubLayer1"},
    {L"Btn", Kind::Button, 1, L"&Scannerauswahl", 180, 360, 1560, 420, Style::None, L"Frame2"},
    {L"Btn", Kind::Button, 2, L"&Druckerauswahl", 1860, 360, 1560, 420, Style::None, L"Frame2"},
    {L"Btn", Kind::Button, 3, L"&Bildeinstellungen", 3540, 360, 1560, 420, Style::None, L"Frame2"},
    {L"Frame3", Kind::Frame, -1, L"Ausdruck", 0, 2220, 5280, 660, Style::None, L"SubLayer1"},
    {L"AskBeforePrintChk", Kind::CheckBox, -1, L"Ausdruck quittieren lassen", 180, 300, 4920, 255, Style::None,
     L"Frame3"},
    // The help page and the about page.
    {L"Rtf", Kind::RichText, -1, L"", 60, 60, 7440, 4680, Style::ReadOnly | Style::VScroll, L"Layer", 2},
    {L"BfInfo", Kind::Label, -1, L"", 1380, 1380, 4800, 2040, Style::AlignCenter | Style::NoPrefix, L"Layer", 3},
};

const platform::FormLayout kLayout{kTitle, 7800, 5400, platform::FormStyle::Sizable | platform::FormStyle::MaxButton,
                                   kControls};

}  // namespace

const platform::FormLayout& MainFormLayout() { return kLayout; }

}  // namespace skovel
