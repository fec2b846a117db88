#include "demonstrations/mirelo/shell/CheckMarkForm.h"

#include "demonstrations/mirelo/shell/CheckMarkFormLayout.h"
#include "demonstrations/mirelo/shell/MenuPictures.h"

namespace mirelo {
namespace {

constexpr int kIconSize = 32;

}  // namespace

CheckMarkForm::CheckMarkForm() : Form(CheckMarkFormLayout()) { OnMenu(L"MenuEntry", &CheckMarkForm::MenuEntry_Click); }

CheckMarkForm::~CheckMarkForm() {
    Unload();
    for (HBITMAP b : marks_) DeleteObject(b);
}

void CheckMarkForm::Form_Load() {
    const HINSTANCE module = GetModuleHandleW(nullptr);
    const DWORD d = GetMenuCheckMarkDimensions();
    for (int k = 0; k < 6; ++k) {
        icons_[k] = static_cast<HICON>(
            LoadImageW(module, MAKEINTRESOURCEW(kMarkIconResource + k), IMAGE_ICON, kIconSize, kIconSize, 0));
        marks_[k] = ShrunkenCheckMark(icons_[k], kIconSize);
        // The picture box now holds the shrunken mark at its size.
        const auto pic = Ctl<platform::ImageBox>(L"Pic", k);
        pic.SetBitmap(marks_[k]);
        pic.Move(pic.Left(), pic.Top(), LOWORD(d) * TwipsPerPixelX(), HIWORD(d) * TwipsPerPixelY());
    }
    for (int entry = 0; entry < 3; ++entry)
        SetMenuCheckMarkBmps(*this, 0, entry, marks_[2 * entry], marks_[2 * entry + 1]);
}

void CheckMarkForm::MenuEntry_Click(int index) {
    const platform::MenuItem entry = Menu(L"MenuEntry", index);
    entry.SetChecked(!entry.Checked());
}

}  // namespace mirelo
