#pragma once
// Form01 "Menue2", the start window of the bitmap-menu demonstration: its menu entries are
// pictures. A click on an entry toggles its check. It opens the check-mark window beside itself.
#include "demonstrations/mirelo/shell/CheckMarkForm.h"
#include "platform/forms/Form.h"

#include <windows.h>

#include <array>

namespace mirelo {

class MainForm : public platform::Form {
public:
    explicit MainForm(CheckMarkForm& second);
    ~MainForm() override;

private:
    void Form_Load() override;
    void MenueEintrag_Click(int index);

    CheckMarkForm& second_;
    std::array<HBITMAP, 4> pictures_{};
};

}  // namespace mirelo
