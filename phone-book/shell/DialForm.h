#pragma once
// Form4 "Anwahl": asks the user to pick up the receiver while the modem dials.
#include "platform/forms/Form.h"

namespace wendal {

class MainForm;

class DialForm : public platform::Form {
public:
    explicit DialForm(MainForm& owner);

protected:
    void Form_Load() override;
    void Form_Unload(int& cancel) override;

private:
    void Command1_Click();
    MainForm& owner_;
};

}  // namespace wendal
