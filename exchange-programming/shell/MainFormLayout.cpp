#include "exchange-programming/shell/MainFormLayout.h"

#include "exchange-programming/core/Texts.h"

namespace telvix {
namespace {

using platform::Kind;

const platform::ControlLayout kControls[] = {
    {.name = L"Label1", .kind = Kind::Label, .caption = L"TELVIX  III", .left = 120, .top = 60, .width = 9360, .height = 600, .style = platform::Style::AlignCenter},
    {.name = L"TabStrip1", .kind = Kind::TabStrip, .caption = L"1|2|3|4|5|6|7|8|9|10|Optionen", .left = 120, .top = 720, .width = 9360, .height = 4620},
    {.name = L"Layer", .kind = Kind::PictureBox, .index = 0, .left = 210, .top = 1110, .width = 9180, .height = 4140, .style = platform::Style::NoBorder},
    {.name = L"Layer", .kind = Kind::PictureBox, .index = 1, .left = 210, .top = 1110, .width = 9180, .height = 4140, .style = platform::Style::NoBorder},
    {.name = L"Edit", .kind = Kind::TextBox, .index = 0, .left = 0, .top = 0, .width = 9180, .height = 4140, .style = platform::Style::MultiLine | platform::Style::VScroll | platform::Style::HScroll, .container = L"Layer", .containerIndex = 1},
    {.name = L"Edit", .kind = Kind::TextBox, .index = 1, .left = 0, .top = 0, .width = 9180, .height = 4140, .style = platform::Style::MultiLine | platform::Style::VScroll | platform::Style::Hidden, .container = L"Layer", .containerIndex = 1},
    {.name = L"InitFrame", .kind = Kind::Frame, .caption = L"Modem-Initialisieung", .left = 60, .top = 0, .width = 4500, .height = 660, .container = L"Layer", .containerIndex = 0},
    {.name = L"InitAtLabel", .kind = Kind::Label, .caption = L"AT", .left = 120, .top = 300, .width = 300, .height = 240, .container = L"InitFrame"},
    {.name = L"ModemInitEdit", .kind = Kind::TextBox, .left = 420, .top = 260, .width = 3960, .height = 300, .container = L"InitFrame"},
    {.name = L"ResetFrame", .kind = Kind::Frame, .caption = L"Modem-Reset", .left = 4620, .top = 0, .width = 4500, .height = 660, .container = L"Layer", .containerIndex = 0},
    {.name = L"ResetAtLabel", .kind = Kind::Label, .caption = L"AT", .left = 120, .top = 300, .width = 300, .height = 240, .container = L"ResetFrame"},
    {.name = L"ModemResetEdit", .kind = Kind::TextBox, .left = 420, .top = 260, .width = 3960, .height = 300, .container = L"ResetFrame"},
    {.name = L"LineLenSliderFrame", .kind = Kind::Frame, .caption = L"Linienl\u00e4nge: ", .left = 60, .top = 720, .width = 4500, .height = 720, .container = L"Layer", .containerIndex = 0},
    {.name = L"LineLenSlider", .kind = Kind::Slider, .left = 120, .top = 240, .width = 4260, .height = 420, .container = L"LineLenSliderFrame", .value = 120},
    {.name = L"SpeedSliderFrame", .kind = Kind::Frame, .caption = L"Modem-Speed: ", .left = 4620, .top = 720, .width = 4500, .height = 720, .container = L"Layer", .containerIndex = 0},
    {.name = L"SpeedSlider", .kind = Kind::Slider, .left = 120, .top = 240, .width = 4260, .height = 420, .container = L"SpeedSliderFrame", .value = 9},
    {.name = L"DialFrame", .kind = Kind::Frame, .caption = L"Welches Standard&wahlverfahren?", .left = 60, .top = 1500, .width = 4500, .height = 600, .container = L"Layer", .containerIndex = 0},
    {.name = L"WahllverfahrenOpt", .kind = Kind::OptionButton, .index = 0, .caption = L"&Ton (MFV)", .left = 120, .top = 270, .width = 1800, .height = 260, .container = L"DialFrame"},
    {.name = L"WahllverfahrenOpt", .kind = Kind::OptionButton, .index = 1, .caption = L"&Puls (IWV)", .left = 2040, .top = 270, .width = 1800, .height = 260, .container = L"DialFrame"},
    {.name = L"PortFrame", .kind = Kind::Frame, .caption = L"Wo ist das &Modem angeschlossen?", .left = 4620, .top = 1500, .width = 4500, .height = 600, .container = L"Layer", .containerIndex = 0},
    {.name = L"PortOpt", .kind = Kind::OptionButton, .index = 0, .caption = L"COM &1", .left = 120, .top = 270, .width = 1000, .height = 260, .container = L"PortFrame"},
    {.name = L"PortOpt", .kind = Kind::OptionButton, .index = 1, .caption = L"COM &2", .left = 1170, .top = 270, .width = 1000, .height = 260, .container = L"PortFrame"},
    {.name = L"PortOpt", .kind = Kind::OptionButton, .index = 2, .caption = L"COM &3", .left = 2220, .top = 270, .width = 1000, .height = 260, .container = L"PortFrame"},
    {.name = L"PortOpt", .kind = Kind::OptionButton, .index = 3, .caption = L"COM &4", .left = 3270, .top = 270, .width = 1000, .height = 260, .container = L"PortFrame"},
    {.name = L"NameFrame", .kind = Kind::Frame, .caption = L"&Skriptnamen", .left = 60, .top = 2160, .width = 9060, .height = 1200, .container = L"Layer", .containerIndex = 0},
    {.name = L"SkriptNameLabel", .kind = Kind::Label, .index = 1, .caption = L"1:", .left = 120, .top = 330, .width = 360, .height = 240, .style = platform::Style::AlignCenter, .container = L"NameFrame"},
    {.name = L"SkriptName", .kind = Kind::TextBox, .index = 1, .left = 510, .top = 300, .width = 1308, .height = 300, .container = L"NameFrame"},
    {.name = L"SkriptNameLabel", .kind = Kind::Label, .index = 2, .caption = L"2:", .left = 1908, .top = 330, .width = 360, .height = 240, .style = platform::Style::AlignCenter, .container = L"NameFrame"},
    {.name = L"SkriptName", .kind = Kind::TextBox, .index = 2, .left = 2298, .top = 300, .width = 1308, .height = 300, .container = L"NameFrame"},
    {.name = L"SkriptNameLabel", .kind = Kind::Label, .index = 3, .caption = L"3:", .left = 3696, .top = 330, .width = 360, .height = 240, .style = platform::Style::AlignCenter, .container = L"NameFrame"},
    {.name = L"SkriptName", .kind = Kind::TextBox, .index = 3, .left = 4086, .top = 300, .width = 1308, .height = 300, .container = L"NameFrame"},
    {.name = L"SkriptNameLabel", .kind = Kind::Label, .index = 4, .caption = L"4:", .left = 5484, .top = 330, .width = 360, .height = 240, .style = platform::Style::AlignCenter, .container = L"NameFrame"},
    {.name = L"SkriptName", .kind = Kind::TextBox, .index = 4, .left = 5874, .top = 300, .width = 1308, .height = 300, .container = L"NameFrame"},
    {.name = L"SkriptNameLabel", .kind = Kind::Label, .index = 5, .caption = L"5:", .left = 7272, .top = 330, .width = 360, .height = 240, .style = platform::Style::AlignCenter, .container = L"NameFrame"},
    {.name = L"SkriptName", .kind = Kind::TextBox, .index = 5, .left = 7662, .top = 300, .width = 1308, .height = 300, .container = L"NameFrame"},
    {.name = L"SkriptNameLabel", .kind = Kind::Label, .index = 6, .caption = L"6:", .left = 120, .top = 750, .width = 360, .height = 240, .style = platform::Style::AlignCenter, .container = L"NameFrame"},
    {.name = L"SkriptName", .kind = Kind::TextBox, .index = 6, .left = 510, .top = 720, .width = 1308, .height = 300, .container = L"NameFrame"},
    {.name = L"SkriptNameLabel", .kind = Kind::Label, .index = 7, .caption = L"7:", .left = 1908, .top = 750, .width = 360, .height = 240, .style = platform::Style::AlignCenter, .container = L"NameFrame"},
    {.name = L"SkriptName", .kind = Kind::TextBox, .index = 7, .left = 2298, .top = 720, .width = 1308, .height = 300, .container = L"NameFrame"},
    {.name = L"SkriptNameLabel", .kind = Kind::Label, .index = 8, .caption = L"8:", .left = 3696, .top = 750, .width = 360, .height = 240, .style = platform::Style::AlignCenter, .container = L"NameFrame"},
    {.name = L"SkriptName", .kind = Kind::TextBox, .index = 8, .left = 4086, .top = 720, .width = 1308, .height = 300, .container = L"NameFrame"},
    {.name = L"SkriptNameLabel", .kind = Kind::Label, .index = 9, .caption = L"9:", .left = 5484, .top = 750, .width = 360, .height = 240, .style = platform::Style::AlignCenter, .container = L"NameFrame"},
    {.name = L"SkriptName", .kind = Kind::TextBox, .index = 9, .left = 5874, .top = 720, .width = 1308, .height = 300, .container = L"NameFrame"},
    {.name = L"SkriptNameLabel", .kind = Kind::Label, .index = 10, .caption = L"10:", .left = 7272, .top = 750, .width = 360, .height = 240, .style = platform::Style::AlignCenter, .container = L"NameFrame"},
    {.name = L"SkriptName", .kind = Kind::TextBox, .index = 10, .left = 7662, .top = 720, .width = 1308, .height = 300, .container = L"NameFrame"},
    {.name = L"WrapFrame", .kind = Kind::Frame, .caption = L"Wie sollen die Skripts dargestellt werden?", .left = 60, .top = 3420, .width = 9060, .height = 600, .container = L"Layer", .containerIndex = 0},
    {.name = L"MitUmbruchChk", .kind = Kind::CheckBox, .caption = L"Mit &Zeilenumbruch ", .left = 120, .top = 270, .width = 3000, .height = 260, .container = L"WrapFrame"},
    {.name = L"Command1", .kind = Kind::Button, .index = 0, .caption = L"&Programmieren", .left = 120, .top = 5460, .width = 3040, .height = 400},
    {.name = L"Command1", .kind = Kind::Button, .index = 1, .caption = L"&Info", .left = 3280, .top = 5460, .width = 3040, .height = 400},
    {.name = L"Command1", .kind = Kind::Button, .index = 2, .caption = L"&Ende", .left = 6440, .top = 5460, .width = 3040, .height = 400},
    {.name = L"StatusDisplay", .kind = Kind::Label, .left = 120, .top = 5970, .width = 9360, .height = 300, .style = platform::Style::Border},
    {.name = L"Timer1", .kind = Kind::Timer, .style = platform::Style::Disabled},
};

const platform::FormLayout kLayout{.caption = text::kTitle, .width = 9600, .height = 6390, .style = platform::FormStyle::FixedSingle, .controls = kControls};

}  // namespace

const platform::FormLayout& MainFormLayout() { return kLayout; }

}  // namespace telvix
