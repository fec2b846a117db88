#pragma once
// Form4 "Anwahl": asks the user to pick up the receiver while the modem dials.
#include "platform/forms/Form.h"

namespace wendal {

class MainForm;

// The labels Label1: whom the modem dials, the number as dialled, and the request to pick up.
enum DialLabel : int { kDialledName = 0, kDialledNumber = 1, kPickUpLabel = 3 };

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
