#include "MireloForms.h"

#include "MenuPictures.h"
#include "MireloLayouts.h"

namespace mirelo {
namespace {

constexpr int kIconSize = 32;

void ToggleCheck(platform::MenuItem entry) { entry.SetChecked(!entry.Checked()); }

}  // namespace

Form01::Form01(Form1& second) : Form(Form01Layout()), second_(second) {
    OnMenu(L"MenueEintrag", &Form01::MenueEintrag_Click);
}

Form01::~Form01() {
    Unload();
    for (HBITMAP b : pictures_) DeleteObject(b);
}

void Form01::Form_Load() {
    const HINSTANCE module = GetModuleHandleW(nullptr);
    for (int k = 0; k < 4; ++k) {
        pictures_[k] = static_cast<HBITMAP>(
            LoadImageW(module, MAKEINTRESOURCEW(kEntryBitmapResource + k), IMAGE_BITMAP, 0, 0, LR_DEFAULTCOLOR));
        Ctl<platform::ImageBox>(L"Pic", k).SetBitmap(pictures_[k]);
        SetBmpAsMenuEntry(*this, 0, k, pictures_[k]);
    }
    // The second window opens beside this one.
    second_.Load();
    second_.Move(Left() + Width() + 120, Top());
    second_.Show();
}

void Form01::MenueEintrag_Click(int index) { ToggleCheck(Menu(L"MenueEintrag", index)); }

Form1::Form1() : Form(Form1Layout()) { OnMenu(L"MenuEntry", &Form1::MenuEntry_Click); }

Form1::~Form1() {
    Unload();
    for (HBITMAP b : marks_) DeleteObject(b);
}

void Form1::Form_Load() {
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
    for (int entry = 0; entry < 3; ++entry) SetMenuCheckMarkBmps(*this, 0, entry, marks_[2 * entry], marks_[2 * entry + 1]);
}

void Form1::MenuEntry_Click(int index) { ToggleCheck(Menu(L"MenuEntry", index)); }

}  // namespace mirelo
