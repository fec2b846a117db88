#include "DialForm.h"

#include "MainForm.h"

namespace wendal {
namespace {
using namespace platform;
using K = Kind;

const ControlLayout kControls[] = {
    {L"Label1", K::Label, 3, L"Nehmen Sie jetzt den Hörer ab!", 120, 120, 4320, 300, Style::AlignCenter},
    {L"Label1", K::Label, 0, L"", 120, 540, 4320, 260, Style::AlignCenter | Style::NoPrefix},
    {L"Label1", K::Label, 1, L"", 120, 840, 4320, 260, Style::AlignCenter | Style::NoPrefix},
    {L"Command1", K::Button, -1, L"&Abbruch", 1680, 1320, 1200, 360, Style::Cancel},
};

const FormLayout kLayout{L"Anwahl", 4560, 1800, FormStyle::FixedDialog | FormStyle::CenterScreen, kControls};
}  // namespace

DialForm::DialForm(MainForm& owner) : Form(kLayout), owner_(owner) {
    On(L"Command1", Event::Click, &DialForm::Command1_Click);
}

void DialForm::Form_Load() { Ctl<Label>(L"Label1", 3).SetFont(L"MS Shell Dlg", 8, true); }

void DialForm::Command1_Click() { Unload(); }

// However the window goes ("&Abbruch", its close box, the modem's answer), the port is closed.
void DialForm::Form_Unload(int&) { owner_.CancelDial(); }

}  // namespace wendal
