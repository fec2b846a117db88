#include "EntryForm.h"

#include "MainForm.h"

namespace wendal {
namespace {
using namespace platform;
using K = Kind;

const ControlLayout kControls[] = {
    {L"Label1", K::Label, 0, L"Name des Teilnehmers (Nachname zuerst):", 120, 120, 4800, 240},
    {L"Text1", K::TextBox, 0, L"", 120, 380, 4800, 300},
    {L"Label1", K::Label, 1, L"Internationale Telefonnummer des Teilnehmers:", 120, 800, 4800, 240},
    {L"Text1", K::TextBox, 1, L"", 120, 1060, 4800, 300},
    {L"ZeroChk", K::CheckBox, -1, L"Bei nationaler Anwahl eine Null voranstellen", 120, 1480, 4800, 280},
    {L"Command1", K::Button, 0, L"&OK", 2280, 1920, 1200, 360},
    {L"Command1", K::Button, 1, L"&Abbrechen", 3720, 1920, 1200, 360, Style::Cancel},
};

const FormLayout kLayout{L"Eintrag aufnehmen/bearbeiten", 5040, 2400, FormStyle::FixedDialog | FormStyle::CenterScreen,
                     kControls};
constexpr int kEnter = 13;
}  // namespace

EntryForm::EntryForm(MainForm& owner) : Form(kLayout), owner_(owner) {
    On(L"Command1", Event::Click, &EntryForm::Command1_Click);
    On(L"Text1", Event::KeyPress, &EntryForm::Text1_KeyPress);
    On(L"Command1", Event::KeyPress, &EntryForm::Command1_KeyPress);
}

// The form has no default button (Enter moves on between the boxes), so Enter on a focused
// button presses it.
void EntryForm::Command1_KeyPress(int index, int& keyAscii) {
    if (keyAscii != kEnter) return;
    keyAscii = 0;
    Command1_Click(index);
}

void EntryForm::Text1_KeyPress(int index, int& keyAscii) {
    if (keyAscii != kEnter) return;
    keyAscii = 0;
    if (index == 0) Ctl<TextBox>(L"Text1", 1).SetFocus();
    else Ctl<Button>(L"Command1", 0).SetFocus();
}

void EntryForm::Command1_Click(int index) {
    if (index == 0) {
        // A change is the removal of the old entry and the addition of the new one.
        if (Tag != kNewEntryTag) owner_.DeleteCurrentEntry();
        const std::wstring name = Ctl<TextBox>(L"Text1", 0).Text();
        const std::wstring number = Ctl<TextBox>(L"Text1", 1).Text();
        if (!name.empty() && !number.empty())
            owner_.AddEntry(name, number, Ctl<CheckBox>(L"ZeroChk").Value() != 0 ? 1 : 0);
        owner_.SaveDataFile();
    }
    Unload();
}

}  // namespace wendal
