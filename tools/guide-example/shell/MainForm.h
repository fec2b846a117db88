#pragma once
// The one window: a text, its words counted on request.
#include "platform/forms/Form.h"

namespace name {

class MainForm : public platform::Form {
public:
    MainForm();

private:
    void Btn_Click(int index);
};

}  // namespace name
