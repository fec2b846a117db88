#include "demonstrations/glimsy/shell/MainForm.h"

#include "demonstrations/glimsy/shell/MainFormLayout.h"
#include "demonstrations/glimsy/shell/Texts.h"
#include "platform/forms/ProgramIcon.h"

namespace glimsy {
namespace {

// The two pictures' icons among the program's resources (1 is the program's own).
constexpr int kPictureIconResource[] = {2, 3};

}  // namespace

MainForm::MainForm() : TrayIconForm(MainFormLayout()) {
    On(L"Command1", platform::Event::Click, &MainForm::Command1_Click);
    On(L"Command2", platform::Event::Click, &MainForm::Command2_Click);
    On(L"Command3", platform::Event::Click, &MainForm::Command3_Click);
}

// The pictures are part of the window's design; nothing else happens at load.
void MainForm::Form_Load() {
    for (int i : {0, 1})
        Ctl<platform::ImageBox>(L"Picture1", i).SetIcon(platform::ProgramIcon(kPictureIconResource[i]));
}

HICON MainForm::PictureIcon(int index) const { return Ctl<platform::ImageBox>(L"Picture1", index).Icon(); }

void MainForm::Command1_Click() {
    ++iconCount_;
    iconPicIndex_ = 0;
    toolbox::ShowSysGlimsy(*this, iconCount_, PictureIcon(0), kShownTip);
}

void MainForm::Command2_Click() {
    if (iconCount_ <= 0) return;
    iconPicIndex_ = (iconPicIndex_ + 1) & 1;
    toolbox::ChangeSysGlimsy(*this, iconCount_, PictureIcon(iconPicIndex_), kChangedTip);
}

void MainForm::Command3_Click() {
    if (iconCount_ <= 0) return;
    toolbox::KillSysGlimsy(*this, iconCount_);
    --iconCount_;
}

void MainForm::NiKeyEvent(int& iKeyEvent) {
    const wchar_t* name = nullptr;
    switch (iKeyEvent) {
    case toolbox::cLeftClick: name = kLeftClickName; break;
    case toolbox::cRightClick: name = kRightClickName; break;
    case toolbox::cLeftDblClick: name = kLeftDblClickName; break;
    case toolbox::cRightDblClick: name = kRightDblClickName; break;
    default: return;
    }
    Ctl<platform::Label>(L"Label1").SetText(name);
}

// The icons go while the window that owns them still exists.
void MainForm::Form_Unload(int&) {
    for (int i = 1; i <= iconCount_; ++i) toolbox::KillSysGlimsy(*this, i);
    iconCount_ = 0;
}

}  // namespace glimsy
