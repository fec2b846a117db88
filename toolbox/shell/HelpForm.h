#pragma once
// The small help window: "help.rtf" from the program folder, an OK button and a button that
// runs the program's about action.
#include "platform/forms/Form.h"

#include <functional>

namespace toolbox {

class HelpForm : public platform::Form {
public:
    explicit HelpForm(std::function<void()> aboutAction);

private:
    void Form_Load() override;
    void Command1_Click(int index);

    std::function<void()> aboutAction_;
};

}  // namespace toolbox
