#pragma once
// The two windows of the bitmap-menu demonstration. A click on any entry toggles its check.
#include "Form.h"

#include <windows.h>

#include <array>

namespace mirelo {

class Form1 : public platform::Form {
public:
    Form1();
    ~Form1() override;

private:
    void Form_Load() override;
    void MenuEntry_Click(int index);

    std::array<HICON, 6> icons_{};
    std::array<HBITMAP, 6> marks_{};
};

class Form01 : public platform::Form {
public:
    explicit Form01(Form1& second);
    ~Form01() override;

private:
    void Form_Load() override;
    void MenueEintrag_Click(int index);

    Form1& second_;
    std::array<HBITMAP, 4> pictures_{};
};

}  // namespace mirelo
