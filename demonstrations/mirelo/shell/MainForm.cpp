#include "demonstrations/mirelo/shell/MainForm.h"

#include "demonstrations/mirelo/shell/MainFormLayout.h"
#include "demonstrations/mirelo/shell/MenuPictures.h"

namespace mirelo {

MainForm::MainForm(CheckMarkForm& second) : Form(MainFormLayout()), second_(second) {
    OnMenu(L"MenueEintrag", &MainForm::MenueEintrag_Click);
}

MainForm::~MainForm() {
    Unload();
    for (HBITMAP b : pictures_) DeleteObject(b);
}

void MainForm::Form_Load() {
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

void MainForm::MenueEintrag_Click(int index) {
    const platform::MenuItem entry = Menu(L"MenueEintrag", index);
    entry.SetChecked(!entry.Checked());
}

}  // namespace mirelo
