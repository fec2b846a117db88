// The four phone lists: their menu, the entry dialog and the dial.
#include "phone-book/shell/MainForm.h"

#include "phone-book/core/NumberBuilding.h"
#include "phone-book/core/Texts.h"
#include "platform/codes/KeyCodes.h"
#include "platform/forms/MsgBox.h"

namespace wendal {
using namespace platform;

// ---- Lists and the entry dialog ----

void MainForm::NamList_Click(int index) {
    if (const int at = SelectedIndex(index); at >= 0) Status(book_.lists[index - 1][at].number);
}

void MainForm::NamList_DblClick(int) { Dial(); }

void MainForm::NamList_KeyPress(int, int& keyAscii) {
    if (keyAscii == kSpace || keyAscii == kEnter) Dial();
}

void MainForm::NamList_MouseDown(int index, int button, int, float, float) {
    if (button != vbRightButton) return;
    const bool selected = NamList(index).ListIndex() >= 0;
    Menu(L"pum", kPumChange).SetEnabled(selected);
    Menu(L"pum", kPumDelete).SetEnabled(selected);
    PopupMenu(L"pummain", L"pum");  // the last entry of the menu, "&Abbrechen", is the default
    StatusListe();
}

void MainForm::pum_Click(int index) {
    const Entry* selected = SelectedEntry();
    switch (index) {
    case kPumInsert: EditEntry(L"", L"", 1, true); break;
    case kPumChange:
        if (selected) EditEntry(selected->name, selected->number, selected->zeroFlag, false);
        break;
    case kPumDelete:
        if (selected) {
            const std::wstring prompt = DeleteQuestion(selected->name, selected->number);
            if (MsgBox(prompt, vbYesNo | vbQuestion | vbDefaultButton2, kDeleteTitle) == vbYes) {
                DeleteCurrentEntry();
                SaveDataFile();
            }
        }
        break;
    default: break;
    }
}

// The caller says whether an entry is new: a stored entry with empty name and number is
// changed like any other, not added a second time.
void MainForm::EditEntry(const std::wstring& nam, const std::wstring& tel, int zero, bool newEntry) {
    entryDialog_.Load();
    const auto name = entryDialog_.Ctl<TextBox>(L"Text1", kNameField);
    name.SetText(nam);
    name.SetSel(0, static_cast<int>(nam.size()));  // a name typed at once replaces the old one
    entryDialog_.Ctl<TextBox>(L"Text1", kNumberField).SetText(tel);
    entryDialog_.Ctl<CheckBox>(L"ZeroChk").SetValue(zero != 0 ? 1 : 0);
    entryDialog_.Tag = newEntry ? kNewEntryTag : L"";
    entryDialog_.ShowModal(this);
    if (entryDialog_.Loaded()) entryDialog_.Unload();
}

// ---- Dialling ----

void MainForm::Dial() {
    const Entry* selected = SelectedEntry();
    if (!selected) return;  // nothing selected: nothing to dial
    const Settings& settings = book_.settings;
    const DialNumber number = BuildDialNumber(settings, *selected);
    if (session_.Start(settings.comPort, DialCommand(settings, number))) {
        dialWindow_.Load();
        dialWindow_.Ctl<Label>(L"Label1", kDialledName).SetText(selected->name);
        dialWindow_.Ctl<Label>(L"Label1", kDialledNumber).SetText(number.Label());
        dialWindow_.ShowModal(this);
        if (dialWindow_.Loaded()) dialWindow_.Unload();
        return;
    }
    MsgBox(PortMissing(settings.comPort), vbCritical, kTitle);
    ShowOptionsTab();
}

void MainForm::Comm_OnComm() {
    if (session_.OnComm() && dialWindow_.Loaded()) dialWindow_.Unload();
}

void MainForm::CancelDial() { session_.Cancel(); }

}  // namespace wendal
