#pragma once
// Form1 "Mirelo" of the bitmap-menu demonstration: its menu entries carry pictures as check
// marks. A click on an entry toggles its check.
#include "platform/forms/Form.h"

#include <windows.h>

#include <array>

namespace mirelo {

class CheckMarkForm : public platform::Form {
public:
    CheckMarkForm();
    ~CheckMarkForm() override;

private:
    void Form_Load() override;
    void MenuEntry_Click(int index);

    std::array<HICON, 6> icons_{};
    std::array<HBITMAP, 6> marks_{};
};

}  // namespace mirelo
