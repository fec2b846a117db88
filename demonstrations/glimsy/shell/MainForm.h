#pragma once
// Form1 of the tray demonstration: adds, changes and removes tray icons and shows the last click
// report that came back from any of them.
#include "platform/forms/Form.h"
#include "toolbox/shell/TrayIcon.h"

namespace glimsy {

class MainForm : public toolbox::TrayIconForm {
public:
    MainForm();

    void NiKeyEvent(int& iKeyEvent) override;
    int IconCount() const { return iconCount_; }

private:
    void Form_Load() override;
    void Form_Unload(int& cancel) override;
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    HICON PictureIcon(int index) const;

    int iconCount_ = 0;
    int iconPicIndex_ = 0;
};

}  // namespace glimsy
