#pragma once
// The small help window: "help.rtf" from the program folder, an OK button and a button that
// runs the program's about action.
#include "platform/forms/Form.h"

#include <functional>

namespace toolbox {

// Indices of the button array Command1.
inline constexpr int kHelpOkButton = 0, kHelpAboutButton = 1;

class HelpForm : public platform::Form {
public:
    explicit HelpForm(std::function<void()> aboutAction);

private:
    void Form_Load() override;
    void Command1_Click(int index);

    std::function<void()> aboutAction_;
};

}  // namespace toolbox
