#include "toolbox/shell/HelpForm.h"

#include "toolbox/shell/FormGeometry.h"

namespace toolbox {
namespace {

using platform::Kind;

// clang-format off
const platform::ControlLayout kControls[] = {
    {.name = L"Command1", .kind = Kind::Button, .index = kHelpOkButton, .caption = L"&OK", .left = 5220, .top = 4500,
     .width = 1272, .height = 372, .style = platform::Style::Default | platform::Style::Cancel},
    {.name = L"Command1", .kind = Kind::Button, .index = kHelpAboutButton, .caption = L"&\u00DCber ...", .left = 3840,
     .top = 4500, .width = 1272, .height = 372},
    {.name = L"Frame1", .kind = Kind::Frame, .caption = L"Anleitung", .left = 60, .top = 60, .width = 6432,
     .height = 4332},
    {.name = L"Text1", .kind = Kind::RichText, .left = 120, .top = 240, .width = 6192, .height = 3972,
     .container = L"Frame1"},
};
// clang-format on

const platform::FormLayout kHelpForm{.caption = L"Hilfe",
                                     .width = 6570,
                                     .height = 4950,
                                     .style = platform::FormStyle::FixedDialog,
                                     .controls = kControls};

}  // namespace

HelpForm::HelpForm(std::function<void()> aboutAction) : Form(kHelpForm), aboutAction_(std::move(aboutAction)) {
    On(L"Command1", platform::Event::Click, &HelpForm::Command1_Click);
}

void HelpForm::Form_Load() {
    // A missing or unreadable help file leaves the text empty; nothing else depends on it.
    Ctl<platform::RichTextBox>(L"Text1").LoadFile(GetAppPath() + L"help.rtf");
    SetCaption(L"Hilfe");
}

void HelpForm::Command1_Click(int index) {
    if (index == kHelpAboutButton) {
        if (aboutAction_) aboutAction_();
        return;
    }
    Unload();
}

}  // namespace toolbox
