// The window as data: the tab strip with four list pages and the options page, the status bar,
// the tray click timer and the two hidden popup menus.
#include "MainForm.h"

namespace wendal {
namespace {
using namespace platform;
using K = Kind;
namespace S = Style;

// The five pages lie stacked on one place inside the tab strip.
constexpr int kPageLeft = 240, kPageTop = 540, kPageWidth = 6840, kPageHeight = 4260;
constexpr unsigned kList = S::Sorted | S::VScroll;
constexpr int kFrameWidth = 2160, kRowHeight = 660, kBoxLeft = 120, kBoxTop = 270, kBoxHeight = 300;
constexpr int kColumn2 = 2280, kColumn3 = 4560;

const ControlLayout kControls[] = {
    {L"TabStrip1", K::TabStrip, -1, L"Büro 1|Büro 2|Privat 1|Privat 2|Optionen", 120, 120, 7080, 4800},
    {L"Picture1", K::PictureBox, 1, L"", kPageLeft, kPageTop, kPageWidth, kPageHeight, S::NoBorder},
    {L"Picture1", K::PictureBox, 2, L"", kPageLeft, kPageTop, kPageWidth, kPageHeight, S::NoBorder},
    {L"Picture1", K::PictureBox, 3, L"", kPageLeft, kPageTop, kPageWidth, kPageHeight, S::NoBorder},
    {L"Picture1", K::PictureBox, 4, L"", kPageLeft, kPageTop, kPageWidth, kPageHeight, S::NoBorder},
    {L"Picture1", K::PictureBox, 5, L"", kPageLeft, kPageTop, kPageWidth, kPageHeight, S::NoBorder},
    {L"NamList", K::ListBox, 1, L"", 0, 0, kPageWidth, kPageHeight, kList, L"Picture1", 1},
    {L"NamList", K::ListBox, 2, L"", 0, 0, kPageWidth, kPageHeight, kList, L"Picture1", 2},
    {L"NamList", K::ListBox, 3, L"", 0, 0, kPageWidth, kPageHeight, kList, L"Picture1", 3},
    {L"NamList", K::ListBox, 4, L"", 0, 0, kPageWidth, kPageHeight, kList, L"Picture1", 4},

    // Options page, first column: the prefixes, the port and the dial mode.
    {L"Frame1", K::Frame, 0, L"Amtspräfix", 0, 0, kFrameWidth, 600, S::None, L"Picture1", 5},
    {L"Text1", K::TextBox, 0, L"", kBoxLeft, kBoxTop, 1920, kBoxHeight, S::None, L"Frame1", 0},
    {L"Frame1", K::Frame, 1, L"Auslandspräfix", 0, kRowHeight, kFrameWidth, 600, S::None, L"Picture1", 5},
    {L"Text1", K::TextBox, 1, L"", kBoxLeft, kBoxTop, 1920, kBoxHeight, S::None, L"Frame1", 1},
    {L"Frame1", K::Frame, 2, L"Akt. Land", 0, 2 * kRowHeight, kFrameWidth, 600, S::None, L"Picture1", 5},
    {L"Text1", K::TextBox, 2, L"", kBoxLeft, kBoxTop, 1920, kBoxHeight, S::None, L"Frame1", 2},
    {L"Frame1", K::Frame, 3, L"COM-Anschluß", 0, 3 * kRowHeight, kFrameWidth, 600, S::None, L"Picture1", 5},
    {L"Opt", K::OptionButton, 1, L"&1", 120, 250, 480, 280, S::None, L"Frame1", 3},
    {L"Opt", K::OptionButton, 2, L"&2", 620, 250, 480, 280, S::None, L"Frame1", 3},
    {L"Opt", K::OptionButton, 3, L"&3", 1120, 250, 480, 280, S::None, L"Frame1", 3},
    {L"Opt", K::OptionButton, 4, L"&4", 1620, 250, 480, 280, S::None, L"Frame1", 3},
    {L"Frame1", K::Frame, 4, L"Wahlart", 0, 4 * kRowHeight, kFrameWidth, 600, S::None, L"Picture1", 5},
    {L"WOpt", K::OptionButton, 0, L"&Ton", 120, 250, 900, 280, S::None, L"Frame1", 4},
    {L"WOpt", K::OptionButton, 1, L"&Puls", 1100, 250, 900, 280, S::None, L"Frame1", 4},

    // Second column: card names, extra modem commands, the modem's answer.
    {L"Frame1", K::Frame, 5, L"Kartennamen", kColumn2, 0, kFrameWidth, 1560, S::None, L"Picture1", 5},
    {L"Text2", K::TextBox, 1, L"", kBoxLeft, 240, 1920, kBoxHeight, S::None, L"Frame1", 5},
    {L"Text2", K::TextBox, 2, L"", kBoxLeft, 560, 1920, kBoxHeight, S::None, L"Frame1", 5},
    {L"Text2", K::TextBox, 3, L"", kBoxLeft, 880, 1920, kBoxHeight, S::None, L"Frame1", 5},
    {L"Text2", K::TextBox, 4, L"", kBoxLeft, 1200, 1920, kBoxHeight, S::None, L"Frame1", 5},
    {L"Frame1", K::Frame, 6, L"Zus. Modembefehle", kColumn2, 1620, kFrameWidth, 600, S::None, L"Picture1", 5},
    {L"Text3", K::TextBox, -1, L"", kBoxLeft, kBoxTop, 1920, kBoxHeight, S::None, L"Frame1", 6},
    {L"Frame1", K::Frame, 7, L"Modemantwort", kColumn2, 2280, kFrameWidth, 1020, S::None, L"Picture1", 5},
    {L"Text4", K::TextBox, -1, L"", kBoxLeft, kBoxTop, 1920, 660, S::MultiLine | S::VScroll | S::ReadOnly, L"Frame1", 7},

    // Third column: the font size with its preview.
    {L"Frame1", K::Frame, 8, L"Schriftgröße in der Liste", kColumn3, 0, 2280, 3300, S::None, L"Picture1", 5},
    {L"List1", K::ListBox, -1, L"", kBoxLeft, kBoxTop, 1560, 2900, S::NoTabStop, L"Frame1", 8},
    {L"Slider1", K::Slider, -1, L"", 1740, kBoxTop, 420, 2900, S::Vertical, L"Frame1", 8, nullptr, 24},

    // Across the page: forwarding after the dial.
    {L"Frame1", K::Frame, 9, L"Nach der Anwahl weiterleiten", 0, 3360, 6840, 600, S::None, L"Picture1", 5},
    {L"UebergabeChk", K::CheckBox, -1, L"Ja, an Nr.:", kBoxLeft, 250, 1400, 280, S::None, L"Frame1", 9},
    {L"Text5", K::TextBox, -1, L"", 1620, kBoxTop, 2400, kBoxHeight, S::None, L"Frame1", 9},

    {L"StatusBar1", K::StatusBar, -1, L"Doppelklick für Anwahl oder rechte Maustaste für Menü", 0, 5040, 7320, 300},
    {L"DblClkDelay", K::Timer, -1, L"", 0, 0, 0, 0, S::Disabled, nullptr, -1, nullptr, 1000},
};

const MenuLayout kMenus[] = {
    {L"pummain", -1, L"pummain", nullptr, MenuStyle::Hidden},
    {L"pum", 1, L"&Einfügen", L"pummain"},
    {L"pum", 2, L"&Ändern", L"pummain"},
    {L"pum", 3, L"&Löschen", L"pummain"},
    {L"pum", 4, L"-", L"pummain"},
    {L"pum", 5, L"&Abbrechen", L"pummain"},
    {L"pummain2", -1, L"pummain2", nullptr, MenuStyle::Hidden},
    {L"pum2", 1, L"&Einblenden", L"pummain2"},
    {L"pum2", 2, L"&Info", L"pummain2"},
    {L"pum2", 3, L"-", L"pummain2"},
    {L"pum2", 4, L"&Beenden", L"pummain2"},
    {L"pum2", 5, L"-", L"pummain2"},
    {L"pum2", 6, L"&Abbrechen", L"pummain2"},
};

}  // namespace

const FormLayout kMainFormLayout{L"Wendal", 7320, 5340, FormStyle::FixedSingle, kControls, kMenus};

}  // namespace wendal
