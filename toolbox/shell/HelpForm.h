#pragma once
// The small help window: "help.rtf" from the program folder, an OK button and a button that
// runs the program's about action. A program whose help window differs names what differs.
#include "platform/forms/Form.h"

#include <array>
#include <functional>
#include <string>

namespace toolbox {

// Buttons of the help window.
enum HelpButton : int { kHelpOkButton = 0, kHelpAboutButton = 1 };

// What a program's help window has of its own; the defaults are the shared window.
struct HelpWindow {
    std::function<void()> aboutAction = {};
    std::wstring file = L"help.rtf";
    std::wstring folder = {};  // with its trailing backslash; empty: the program folder at load
    std::wstring caption = L"Hilfe";
    std::wstring frameCaption = L"Anleitung";
    std::wstring missingFileText = {};  // shown when the file cannot be loaded; empty leaves the box empty
    bool lockedText = false;            // the help text cannot be changed
    bool textFirst = false;             // the text before the buttons in the tab order: the window opens in it
    unsigned formStyle = platform::FormStyle::FixedDialog;
    std::function<void(platform::Form&)> place = {};  // run at load, once the text and caption are set
};

namespace detail {

// The window's table, made before the form that is built on it.
struct HelpDesign {
    explicit HelpDesign(HelpWindow window);
    HelpWindow window;
    std::array<platform::ControlLayout, 4> controls;
    platform::FormLayout layout;
};

}  // namespace detail

class HelpForm : private detail::HelpDesign, public platform::Form {
public:
    explicit HelpForm(std::function<void()> aboutAction);
    explicit HelpForm(HelpWindow w);

private:
    void Form_Load() override;
    void Command1_Click(int index);
};

}  // namespace toolbox
