#include "toolbox/shell/HelpForm.h"

#include "toolbox/shell/FormGeometry.h"

namespace toolbox {
namespace {

using platform::ControlLayout;
using platform::Kind;

// clang-format off
constexpr ControlLayout kOk{.name = L"Command1", .kind = Kind::Button, .index = kHelpOkButton, .caption = L"&OK",
    .left = 5220, .top = 4500, .width = 1272, .height = 372,
    .style = platform::Style::Default | platform::Style::Cancel};
constexpr ControlLayout kAbout{.name = L"Command1", .kind = Kind::Button, .index = kHelpAboutButton,
    .caption = L"&\u00DCber ...", .left = 3840, .top = 4500, .width = 1272, .height = 372};
constexpr ControlLayout kFrame{.name = L"Frame1", .kind = Kind::Frame, .left = 60, .top = 60, .width = 6432,
    .height = 4332};
constexpr ControlLayout kText{.name = L"Text1", .kind = Kind::RichText, .left = 120, .top = 240, .width = 6192,
    .height = 3972, .container = L"Frame1"};
// clang-format on

// The buttons first in the tab order, so the window opens on "&OK", unless the text comes first.
std::array<ControlLayout, 4> Table(const HelpWindow& w) {
    ControlLayout frame = kFrame, text = kText;
    frame.caption = w.frameCaption.c_str();
    if (w.lockedText) text.style |= platform::Style::ReadOnly;
    if (w.textFirst) return {frame, text, kOk, kAbout};
    return {kOk, kAbout, frame, text};
}

}  // namespace

namespace detail {

HelpDesign::HelpDesign(HelpWindow w)
    : window(std::move(w)),
      controls(Table(window)),
      layout{.caption = window.caption.c_str(),
             .width = 6570,
             .height = 4950,
             .style = window.formStyle,
             .controls = controls} {}

}  // namespace detail

HelpForm::HelpForm(std::function<void()> aboutAction) : HelpForm(HelpWindow{.aboutAction = std::move(aboutAction)}) {}

HelpForm::HelpForm(HelpWindow w) : HelpDesign(std::move(w)), Form(layout) {
    On(L"Command1", platform::Event::Click, &HelpForm::Command1_Click);
}

void HelpForm::Form_Load() {
    // A missing or unreadable help file leaves the text empty, or says so where the program
    // wants it said; nothing else depends on it.
    const auto text = Ctl<platform::RichTextBox>(L"Text1");
    const std::wstring folder = window.folder.empty() ? GetAppPath() : window.folder;
    if (!text.LoadFile(folder + window.file) && !window.missingFileText.empty()) text.SetText(window.missingFileText);
    SetCaption(window.caption);
    if (window.place) window.place(*this);
}

void HelpForm::Command1_Click(int index) {
    if (index == kHelpAboutButton) {
        if (window.aboutAction) window.aboutAction();
        return;
    }
    Unload();
}

}  // namespace toolbox
