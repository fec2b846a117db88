#include "MainFormLayout.h"

#include "Texts.h"

namespace trenzo {
namespace {

using platform::ControlLayout;
using platform::Kind;
namespace Style = platform::Style;

constexpr int kIcon = 240;          // 16 pixels; sized again at load for the screen
constexpr int kTextLeft = 600;      // question texts and options, right of the icons
constexpr int kButtonTop = 4500, kButtonWidth = 1215, kButtonHeight = 375;

const ControlLayout kControls[] = {
    {L"Image1", Kind::Image, 0, L"", 240, 180, kIcon, kIcon},
    {L"Tip", Kind::Label, 0, L"", kTextLeft, 150, 6240, 855},
    {L"Frame1", Kind::Frame, -1, L"Sicherungsoptionen", 120, 1080, 6840, 3000},
    {L"Image1", Kind::Image, 1, L"", 120, 330, kIcon, kIcon, Style::None, L"Frame1"},
    {L"Tip", Kind::Label, 1, L"Auf welchen Datentr\u00E4ger soll die Sicherung erfolgen?", 480, 330, 6240, 255, Style::None, L"Frame1"},
    {L"Opt", Kind::OptionButton, 0, L"&Laufwerk A: (Diskette)", 480, 630, 2400, 285, Style::None, L"Frame1"},
    {L"Opt", Kind::OptionButton, 1, L"&Andere:", 3000, 630, 1080, 285, Style::None, L"Frame1"},
    {L"Drive1", Kind::ComboBox, -1, L"", 4140, 600, 2520, 315, Style::DropDownList, L"Frame1"},
    {L"Image1", Kind::Image, 2, L"", 120, 1170, kIcon, kIcon, Style::None, L"Frame1"},
    {L"Tip", Kind::Label, 2, L"Soll das Sicherungsmedium zuvor noch formatiert werden?", 480, 1170, 6240, 255, Style::None, L"Frame1"},
    {L"Chk", Kind::CheckBox, 0, L"&Formatierung", 480, 1470, 2400, 285, Style::None, L"Frame1"},
    {L"Image1", Kind::Image, 3, L"", 120, 2010, kIcon, kIcon, Style::None, L"Frame1"},
    {L"Tip", Kind::Label, 3, L"Soll das Archiv mit der AutoRun- Funktion versehen werden? (Mu\u00DF vom Ziel-PC unterst\u00FCtzt werden)",
     480, 2010, 6240, 435, Style::None, L"Frame1"},
    {L"Chk", Kind::CheckBox, 1, L"Auto&Run-Option", 480, 2520, 2400, 285, Style::None, L"Frame1"},
    {L"pbar", Kind::ProgressBar, -1, L"", 120, 4170, 6840, 240},
    {L"Command1", Kind::Button, 0, L"&OK", 120, kButtonTop, kButtonWidth, kButtonHeight, Style::Default},
    {L"Command1", Kind::Button, 1, L"&Abbrechen", 1455, kButtonTop, kButtonWidth, kButtonHeight, Style::Cancel},
    {L"Command1", Kind::Button, 2, L"&Info", 5745, kButtonTop, kButtonWidth, kButtonHeight},
};

const platform::FormLayout kLayout{L"Trenzo f\u00FCr Windows", 7080, 5000, platform::FormStyle::FixedSingle, kControls};

}  // namespace

const platform::FormLayout& MainFormLayout() { return kLayout; }

}  // namespace trenzo
