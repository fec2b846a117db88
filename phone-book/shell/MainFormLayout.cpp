// The window as data: the tab strip with four list pages and the options page, the status bar,
// the tray click timer and the two hidden popup menus.
#include "phone-book/core/Texts.h"
#include "phone-book/shell/MainForm.h"

namespace wendal {
namespace {
using namespace platform;
using K = Kind;
namespace S = Style;

// The five pages lie stacked on one place inside the tab strip.
constexpr int kPageLeft = 240, kPageTop = 540, kPageWidth = 6840, kPageHeight = 4260;
// The phone lists are sorted lists as the user's keys know them; the window puts each item at
// the place of its entry in the phone book.
constexpr unsigned kList = S::Sorted | S::VScroll;
constexpr int kFrameWidth = 2160, kRowHeight = 660, kBoxLeft = 120, kBoxTop = 270, kBoxHeight = 300;
constexpr int kColumn2 = 2280, kColumn3 = 4560;

// clang-format off
const ControlLayout kControls[] = {
    {.name = L"TabStrip1", .kind = K::TabStrip, .caption = L"Büro 1|Büro 2|Privat 1|Privat 2|Optionen", .left = 120,
     .top = 120, .width = 7080, .height = 4800},
    {.name = L"Picture1", .kind = K::PictureBox, .index = 1, .left = kPageLeft, .top = kPageTop, .width = kPageWidth,
     .height = kPageHeight, .style = S::NoBorder},
    {.name = L"Picture1", .kind = K::PictureBox, .index = 2, .left = kPageLeft, .top = kPageTop, .width = kPageWidth,
     .height = kPageHeight, .style = S::NoBorder},
    {.name = L"Picture1", .kind = K::PictureBox, .index = 3, .left = kPageLeft, .top = kPageTop, .width = kPageWidth,
     .height = kPageHeight, .style = S::NoBorder},
    {.name = L"Picture1", .kind = K::PictureBox, .index = 4, .left = kPageLeft, .top = kPageTop, .width = kPageWidth,
     .height = kPageHeight, .style = S::NoBorder},
    {.name = L"Picture1", .kind = K::PictureBox, .index = kOptionsPage, .left = kPageLeft, .top = kPageTop,
     .width = kPageWidth, .height = kPageHeight, .style = S::NoBorder},
    {.name = L"NamList", .kind = K::ListBox, .index = 1, .left = 0, .top = 0, .width = kPageWidth,
     .height = kPageHeight, .style = kList, .container = L"Picture1", .containerIndex = 1},
    {.name = L"NamList", .kind = K::ListBox, .index = 2, .left = 0, .top = 0, .width = kPageWidth,
     .height = kPageHeight, .style = kList, .container = L"Picture1", .containerIndex = 2},
    {.name = L"NamList", .kind = K::ListBox, .index = 3, .left = 0, .top = 0, .width = kPageWidth,
     .height = kPageHeight, .style = kList, .container = L"Picture1", .containerIndex = 3},
    {.name = L"NamList", .kind = K::ListBox, .index = 4, .left = 0, .top = 0, .width = kPageWidth,
     .height = kPageHeight, .style = kList, .container = L"Picture1", .containerIndex = 4},

    // Options page, first column: the prefixes, the port and the dial mode.
    {.name = L"Frame1", .kind = K::Frame, .index = kOutsideLinePrefixFrame, .caption = L"Amtspräfix", .left = 0,
     .top = 0, .width = kFrameWidth, .height = 600, .style = S::None, .container = L"Picture1",
     .containerIndex = kOptionsPage},
    {.name = L"Text1", .kind = K::TextBox, .index = kOutsideLinePrefixBox, .left = kBoxLeft, .top = kBoxTop,
     .width = 1920, .height = kBoxHeight, .style = S::None, .container = L"Frame1",
     .containerIndex = kOutsideLinePrefixFrame},
    {.name = L"Frame1", .kind = K::Frame, .index = kInternationalPrefixFrame, .caption = L"Auslandspräfix", .left = 0,
     .top = kRowHeight, .width = kFrameWidth, .height = 600, .style = S::None, .container = L"Picture1",
     .containerIndex = kOptionsPage},
    {.name = L"Text1", .kind = K::TextBox, .index = kInternationalPrefixBox, .left = kBoxLeft, .top = kBoxTop,
     .width = 1920, .height = kBoxHeight, .style = S::None, .container = L"Frame1",
     .containerIndex = kInternationalPrefixFrame},
    {.name = L"Frame1", .kind = K::Frame, .index = kOwnCountryCodeFrame, .caption = L"Akt. Land", .left = 0,
     .top = 2 * kRowHeight, .width = kFrameWidth, .height = 600, .style = S::None, .container = L"Picture1",
     .containerIndex = kOptionsPage},
    {.name = L"Text1", .kind = K::TextBox, .index = kOwnCountryCodeBox, .left = kBoxLeft, .top = kBoxTop, .width = 1920,
     .height = kBoxHeight, .style = S::None, .container = L"Frame1", .containerIndex = kOwnCountryCodeFrame},
    {.name = L"Frame1", .kind = K::Frame, .index = kComPortFrame, .caption = L"COM-Anschluß", .left = 0,
     .top = 3 * kRowHeight, .width = kFrameWidth, .height = 600, .style = S::None, .container = L"Picture1",
     .containerIndex = kOptionsPage},
    {.name = L"Opt", .kind = K::OptionButton, .index = 1, .caption = L"&1", .left = 120, .top = 250, .width = 480,
     .height = 280, .style = S::None, .container = L"Frame1", .containerIndex = kComPortFrame},
    {.name = L"Opt", .kind = K::OptionButton, .index = 2, .caption = L"&2", .left = 620, .top = 250, .width = 480,
     .height = 280, .style = S::None, .container = L"Frame1", .containerIndex = kComPortFrame},
    {.name = L"Opt", .kind = K::OptionButton, .index = 3, .caption = L"&3", .left = 1120, .top = 250, .width = 480,
     .height = 280, .style = S::None, .container = L"Frame1", .containerIndex = kComPortFrame},
    {.name = L"Opt", .kind = K::OptionButton, .index = 4, .caption = L"&4", .left = 1620, .top = 250, .width = 480,
     .height = 280, .style = S::None, .container = L"Frame1", .containerIndex = kComPortFrame},
    {.name = L"Frame1", .kind = K::Frame, .index = kDialModeFrame, .caption = L"Wahlart", .left = 0,
     .top = 4 * kRowHeight, .width = kFrameWidth, .height = 600, .style = S::None, .container = L"Picture1",
     .containerIndex = kOptionsPage},
    {.name = L"WOpt", .kind = K::OptionButton, .index = 0, .caption = L"&Ton", .left = 120, .top = 250, .width = 900,
     .height = 280, .style = S::None, .container = L"Frame1", .containerIndex = kDialModeFrame},
    {.name = L"WOpt", .kind = K::OptionButton, .index = 1, .caption = L"&Puls", .left = 1100, .top = 250, .width = 900,
     .height = 280, .style = S::None, .container = L"Frame1", .containerIndex = kDialModeFrame},

    // Second column: card names, extra modem commands, the modem's answer.
    {.name = L"Frame1", .kind = K::Frame, .index = kCardNamesFrame, .caption = L"Kartennamen", .left = kColumn2,
     .top = 0, .width = kFrameWidth, .height = 1560, .style = S::None, .container = L"Picture1",
     .containerIndex = kOptionsPage},
    {.name = L"Text2", .kind = K::TextBox, .index = 1, .left = kBoxLeft, .top = 240, .width = 1920,
     .height = kBoxHeight, .style = S::None, .container = L"Frame1", .containerIndex = kCardNamesFrame},
    {.name = L"Text2", .kind = K::TextBox, .index = 2, .left = kBoxLeft, .top = 560, .width = 1920,
     .height = kBoxHeight, .style = S::None, .container = L"Frame1", .containerIndex = kCardNamesFrame},
    {.name = L"Text2", .kind = K::TextBox, .index = 3, .left = kBoxLeft, .top = 880, .width = 1920,
     .height = kBoxHeight, .style = S::None, .container = L"Frame1", .containerIndex = kCardNamesFrame},
    {.name = L"Text2", .kind = K::TextBox, .index = 4, .left = kBoxLeft, .top = 1200, .width = 1920,
     .height = kBoxHeight, .style = S::None, .container = L"Frame1", .containerIndex = kCardNamesFrame},
    {.name = L"Frame1", .kind = K::Frame, .index = kModemCommandsFrame, .caption = L"Zus. Modembefehle",
     .left = kColumn2, .top = 1620, .width = kFrameWidth, .height = 600, .style = S::None, .container = L"Picture1",
     .containerIndex = kOptionsPage},
    {.name = L"Text3", .kind = K::TextBox, .left = kBoxLeft, .top = kBoxTop, .width = 1920, .height = kBoxHeight,
     .style = S::None, .container = L"Frame1", .containerIndex = kModemCommandsFrame},
    {.name = L"Frame1", .kind = K::Frame, .index = kModemAnswerFrame, .caption = L"Modemantwort", .left = kColumn2,
     .top = 2280, .width = kFrameWidth, .height = 1020, .style = S::None, .container = L"Picture1",
     .containerIndex = kOptionsPage},
    {.name = L"Text4", .kind = K::TextBox, .left = kBoxLeft, .top = kBoxTop, .width = 1920, .height = 660,
     .style = S::MultiLine | S::VScroll | S::ReadOnly, .container = L"Frame1", .containerIndex = kModemAnswerFrame},

    // Third column: the font size with its preview.
    {.name = L"Frame1", .kind = K::Frame, .index = kFontSizeFrame, .caption = L"Schriftgröße in der Liste",
     .left = kColumn3, .top = 0, .width = 2280, .height = 3300, .style = S::None, .container = L"Picture1",
     .containerIndex = kOptionsPage},
    {.name = L"List1", .kind = K::ListBox, .left = kBoxLeft, .top = kBoxTop, .width = 1560, .height = 2900,
     .style = S::NoTabStop, .container = L"Frame1", .containerIndex = kFontSizeFrame},
    {.name = L"Slider1", .kind = K::Slider, .left = 1740, .top = kBoxTop, .width = 420, .height = 2900,
     .style = S::Vertical, .container = L"Frame1", .containerIndex = kFontSizeFrame, .value = 24},

    // Across the page: forwarding after the dial.
    {.name = L"Frame1", .kind = K::Frame, .index = kForwardingFrame, .caption = L"Nach der Anwahl weiterleiten",
     .left = 0, .top = 3360, .width = 6840, .height = 600, .style = S::None, .container = L"Picture1",
     .containerIndex = kOptionsPage},
    {.name = L"UebergabeChk", .kind = K::CheckBox, .caption = L"Ja, an Nr.:", .left = kBoxLeft, .top = 250,
     .width = 1400, .height = 280, .style = S::None, .container = L"Frame1", .containerIndex = kForwardingFrame},
    {.name = L"Text5", .kind = K::TextBox, .left = 1620, .top = kBoxTop, .width = 2400, .height = kBoxHeight,
     .style = S::None, .container = L"Frame1", .containerIndex = kForwardingFrame},

    {.name = L"StatusBar1", .kind = K::StatusBar, .caption = L"Doppelklick für Anwahl oder rechte Maustaste für Menü",
     .left = 0, .top = 5040, .width = 7320, .height = 300},
    {.name = L"DblClkDelay", .kind = K::Timer, .left = 0, .top = 0, .width = 0, .height = 0, .style = S::Disabled,
     .value = 1000},
};
// clang-format on

// clang-format off
const MenuLayout kMenus[] = {
    {.name = L"pummain", .caption = L"pummain", .style = MenuStyle::Hidden},
    {.name = L"pum", .index = kPumInsert, .caption = L"&Einfügen", .parent = L"pummain"},
    {.name = L"pum", .index = kPumChange, .caption = L"&Ändern", .parent = L"pummain"},
    {.name = L"pum", .index = kPumDelete, .caption = L"&Löschen", .parent = L"pummain"},
    {.name = L"pum", .index = kPumSeparator, .caption = L"-", .parent = L"pummain"},
    {.name = L"pum", .index = kPumCancel, .caption = L"&Abbrechen", .parent = L"pummain"},
    {.name = L"pummain2", .caption = L"pummain2", .style = MenuStyle::Hidden},
    {.name = L"pum2", .index = kPum2Show, .caption = L"&Einblenden", .parent = L"pummain2"},
    {.name = L"pum2", .index = kPum2Info, .caption = L"&Info", .parent = L"pummain2"},
    {.name = L"pum2", .index = kPum2SeparatorAboveEnd, .caption = L"-", .parent = L"pummain2"},
    {.name = L"pum2", .index = kPum2End, .caption = L"&Beenden", .parent = L"pummain2"},
    {.name = L"pum2", .index = kPum2SeparatorBelowEnd, .caption = L"-", .parent = L"pummain2"},
    {.name = L"pum2", .index = kPum2Cancel, .caption = L"&Abbrechen", .parent = L"pummain2"},
};
// clang-format on

const FormLayout kLayout{.caption = kTitle,
                         .width = 7320,
                         .height = 5340,
                         .style = FormStyle::FixedSingle,
                         .controls = kControls,
                         .menus = kMenus};

}  // namespace

const FormLayout& MainFormLayout() { return kLayout; }

}  // namespace wendal
