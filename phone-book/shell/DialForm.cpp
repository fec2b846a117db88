#include "phone-book/shell/DialForm.h"

#include "phone-book/shell/MainForm.h"

namespace wendal {
namespace {
using namespace platform;
using K = Kind;

// clang-format off
const ControlLayout kControls[] = {
    {.name = L"Label1", .kind = K::Label, .index = kPickUpLabel, .caption = L"Nehmen Sie jetzt den Hörer ab!",
     .left = 120, .top = 120, .width = 4320, .height = 300, .style = Style::AlignCenter},
    {.name = L"Label1", .kind = K::Label, .index = kDialledName, .left = 120, .top = 540, .width = 4320, .height = 260,
     .style = Style::AlignCenter | Style::NoPrefix},
    {.name = L"Label1", .kind = K::Label, .index = kDialledNumber, .left = 120, .top = 840, .width = 4320,
     .height = 260, .style = Style::AlignCenter | Style::NoPrefix},
    {.name = L"Command1", .kind = K::Button, .caption = L"&Abbruch", .left = 1680, .top = 1320, .width = 1200,
     .height = 360, .style = Style::Cancel},
};
// clang-format on

const FormLayout kLayout{.caption = L"Anwahl",
                         .width = 4560,
                         .height = 1800,
                         .style = FormStyle::FixedDialog | FormStyle::CenterScreen,
                         .controls = kControls};
}  // namespace

DialForm::DialForm(MainForm& owner) : Form(kLayout), owner_(owner) {
    On(L"Command1", Event::Click, &DialForm::Command1_Click);
}

void DialForm::Form_Load() { Ctl<Label>(L"Label1", kPickUpLabel).SetFont(L"MS Shell Dlg", 8, true); }

void DialForm::Command1_Click() { Unload(); }

// However the window goes ("&Abbruch", its close box, the modem's answer), the port is closed.
void DialForm::Form_Unload(int&) { owner_.CancelDial(); }

}  // namespace wendal
