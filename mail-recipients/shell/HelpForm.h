#pragma once
// Brevix's own help window: "hilfe.rtf" from the program folder, placed beside the main
// window, with "&OK" and "&Über ..." (the about box).
#include "platform/forms/Form.h"

namespace brevix {

class MainForm;

inline constexpr const wchar_t* kHelpFile = L"hilfe.rtf";

class HelpForm : public platform::Form {
public:
    explicit HelpForm(MainForm& owner);

protected:
    void Form_Load() override;

private:
    void Command1_Click(int index);
    MainForm& owner_;
};

}  // namespace brevix
