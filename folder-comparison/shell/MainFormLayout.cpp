#include "MainFormLayout.h"

namespace sondrak {
namespace {

using platform::ControlLayout;
using platform::Kind;
using platform::MenuLayout;
namespace Style = platform::Style;

constexpr int kButtonWidth = 1095, kButtonHeight = 375, kButtonTop = 330;

const ControlLayout kControls[] = {
    {L"Frame1", Kind::Frame, -1, L"Vergleichsliste", 120, 60, 9480, 4620},
    {L"Liste", Kind::ListView, -1, L"", 120, 240, 9240, 4260, Style::OleDrop | Style::FullRowSelect | Style::OwnerData, L"Frame1"},
    {L"Frame3", Kind::Frame, -1, L"Steuerung", 120, 4740, 4800, 900},
    {L"Btn", Kind::Button, 7, L"&Abgleich", 120, kButtonTop, kButtonWidth, kButtonHeight, Style::None, L"Frame3"},
    {L"Btn", Kind::Button, 8, L"&Vergleich", 1275, kButtonTop, kButtonWidth, kButtonHeight, Style::None, L"Frame3"},
    {L"Btn", Kind::Button, 9, L"&Ende", 2430, kButtonTop, kButtonWidth, kButtonHeight, Style::None, L"Frame3"},
    {L"Btn", Kind::Button, 10, L"&Hilfe", 3585, kButtonTop, kButtonWidth, kButtonHeight, Style::None, L"Frame3"},
    {L"Frame2", Kind::Frame, -1, L"Optionen", 5040, 4740, 4560, 900},
    {L"SpeedCheck", Kind::CheckBox, -1, L"&schnellere Ausf\u00FChrung", 120, 270, 2280, 255, Style::None, L"Frame2"},
    {L"ToolTipCheck", Kind::CheckBox, -1, L"&ToolTips anzeigen", 120, 560, 2280, 255, Style::None, L"Frame2"},
    {L"CompModeOpt", Kind::OptionButton, 1, L"&Datenabgleich", 2520, 270, 1920, 255, Style::None, L"Frame2"},
    {L"CompModeOpt", Kind::OptionButton, 0, L"&Bin\u00E4rvergleich", 2520, 560, 1920, 255, Style::None, L"Frame2"},
    {L"Bar", Kind::ProgressBar, -1, L"", 120, 5760, 9480, 240},
    {L"Status", Kind::StatusBar, -1, L"", 0, 6090, 9720, 300},
};

const MenuLayout kMenus[] = {
    {L"pum", -1, L"pum", nullptr, platform::MenuStyle::Hidden},
    {L"pumXXX", 1, L"--> kopiere nach rechts", L"pum"},
    {L"pumXXX", 2, L"<-- kopiere nach links", L"pum"},
    {L"pumXXX", 3, L"-", L"pum"},
    {L"pumXXX", 4, L"X-> rechts l\u00F6schen", L"pum"},
    {L"pumXXX", 5, L"<-X links l\u00F6schen", L"pum"},
    {L"pumXXX", 6, L"XX  beide l\u00F6schen", L"pum"},
    {L"pumXXX", 7, L"-", L"pum"},
    {L"pumXXX", 8, L"][ \u00FCbergehen", L"pum"},
    {L"pumXXX", 9, L"-", L"pum"},
    {L"pumXXX", 10, L"&Abbrechen", L"pum"},
};

const platform::FormLayout kLayout{kTitle, 9720, 6390, platform::FormStyle::FixedSingle | platform::FormStyle::CenterScreen, kControls, kMenus};

}  // namespace

const platform::FormLayout& MainFormLayout() { return kLayout; }

}  // namespace sondrak
