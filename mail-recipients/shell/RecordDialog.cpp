#include "mail-recipients/shell/RecordDialog.h"

#include "mail-recipients/core/ListItems.h"
#include "mail-recipients/shell/MainForm.h"
#include "mail-recipients/shell/RecordDialogLayout.h"
#include "platform/codes/KeyCodes.h"

namespace brevix {
using namespace platform;

namespace {
constexpr float kOffsetShare = 0.2f;  // of the main window's size
}  // namespace

void PlaceBesideMain(Form& form, const MainForm& main) {
    form.Move(main.Left() + kOffsetShare * main.Width(), main.Top() + kOffsetShare * main.Height());
    main.ApplyAlwaysOnTop(form);
}

RecordDialog::RecordDialog(const FormLayout& layout, MainForm& owner, std::function<void()> save, int oneLineBox)
    : Form(layout), owner_(owner), save_(std::move(save)), oneLineBox_(oneLineBox) {
    On(L"Btn", Event::Click, &RecordDialog::Btn_Click);
    On(L"Text1", Event::KeyPress, &RecordDialog::Text1_KeyPress);
    On(L"Text1", Event::Change, &RecordDialog::Text1_Change);
}

void RecordDialog::Form_Load() { PlaceBesideMain(*this, owner_); }

std::vector<std::wstring> RecordDialog::Values() const {
    std::vector<std::wstring> values;
    for (int index : Indices(L"Text1")) values.push_back(Ctl<TextBox>(L"Text1", index).Text());
    return values;
}

void RecordDialog::SetValues(const std::vector<std::wstring>& values) {
    Load();
    for (int index : Indices(L"Text1"))
        Ctl<TextBox>(L"Text1", index).SetText(static_cast<size_t>(index) < values.size() ? values[index] : L"");
}

void RecordDialog::Btn_Click(int index) {
    if (index == kOkButton && save_) save_();
    Unload();
}

void RecordDialog::Text1_KeyPress(int index, int& keyAscii) {
    if (index == oneLineBox_ && keyAscii == kEnter) keyAscii = 0;
}

// Line breaks pasted into the one-line box go, so its record cannot spread over lines.
void RecordDialog::Text1_Change(int index) {
    if (index != oneLineBox_) return;
    const auto box = Ctl<TextBox>(L"Text1", index);
    const std::wstring text = box.Text();
    const std::wstring clean = CleanSingleLine(text);
    if (clean == text) return;
    const int caret = box.SelStart() - static_cast<int>(text.size() - clean.size());
    box.SetText(clean);
    box.SetSel(std::max(caret, 0), 0);
}

}  // namespace brevix
