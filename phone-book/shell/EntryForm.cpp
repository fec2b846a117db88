#include "phone-book/shell/EntryForm.h"

#include "phone-book/shell/MainForm.h"
#include "platform/codes/KeyCodes.h"

namespace wendal {
namespace {
using namespace platform;
using K = Kind;

// clang-format off
const ControlLayout kControls[] = {
    {.name = L"Label1", .kind = K::Label, .index = kNameField, .caption = L"Name des Teilnehmers (Nachname zuerst):",
     .left = 120, .top = 120, .width = 4800, .height = 240},
    {.name = L"Text1", .kind = K::TextBox, .index = kNameField, .left = 120, .top = 380, .width = 4800,
     .height = 300},
    {.name = L"Label1", .kind = K::Label, .index = kNumberField,
     .caption = L"Internationale Telefonnummer des Teilnehmers:", .left = 120, .top = 800, .width = 4800,
     .height = 240},
    {.name = L"Text1", .kind = K::TextBox, .index = kNumberField, .left = 120, .top = 1060, .width = 4800,
     .height = 300},
    {.name = L"ZeroChk", .kind = K::CheckBox, .caption = L"Bei nationaler Anwahl eine Null voranstellen", .left = 120,
     .top = 1480, .width = 4800, .height = 280},
    {.name = L"Command1", .kind = K::Button, .index = kEntryOk, .caption = L"&OK", .left = 2280, .top = 1920,
     .width = 1200, .height = 360},
    {.name = L"Command1", .kind = K::Button, .index = kEntryCancel, .caption = L"&Abbrechen", .left = 3720, .top = 1920,
     .width = 1200, .height = 360, .style = Style::Cancel},
};
// clang-format on

const FormLayout kLayout{.caption = L"Eintrag aufnehmen/bearbeiten",
                         .width = 5040,
                         .height = 2400,
                         .style = FormStyle::FixedDialog | FormStyle::CenterScreen,
                         .controls = kControls};
}  // namespace

EntryForm::EntryForm(MainForm& owner) : Form(kLayout), owner_(owner) {
    On(L"Command1", Event::Click, &EntryForm::Command1_Click);
    On(L"Text1", Event::KeyPress, &EntryForm::Text1_KeyPress);
}

void EntryForm::Text1_KeyPress(int index, int& keyAscii) {
    if (keyAscii != kEnter) return;
    keyAscii = 0;
    if (index == kNameField)
        Ctl<TextBox>(L"Text1", kNumberField).SetFocus();
    else
        Ctl<Button>(L"Command1", kEntryOk).SetFocus();
}

void EntryForm::Command1_Click(int index) {
    if (index == kEntryOk) {
        // A change is the removal of the old entry and the addition of the new one.
        if (Tag != kNewEntryTag) owner_.DeleteCurrentEntry();
        const std::wstring name = Ctl<TextBox>(L"Text1", kNameField).Text();
        const std::wstring number = Ctl<TextBox>(L"Text1", kNumberField).Text();
        if (!name.empty() && !number.empty())
            owner_.AddEntry(name, number, Ctl<CheckBox>(L"ZeroChk").Value() != 0 ? 1 : 0);
        owner_.SaveDataFile();
    }
    Unload();
}

}  // namespace wendal
