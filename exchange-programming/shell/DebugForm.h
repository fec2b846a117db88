#pragma once
// The debug window: the lines received from the modem, opened by the command line "debug".
#include "platform/forms/Form.h"

#include <string>

namespace telvix {

class DebugForm : public platform::Form {
public:
    DebugForm();

private:
    void Command1_Click();
};

// Debug mode: set only by the command line "debug"; the window belongs to the main window.
void SetDebugWindow(DebugForm* form);
bool DebugMode();
// Adds the text as the last line of the debug list and selects it, so the list shows it.
void DebugLog(const std::wstring& text);

}  // namespace telvix
