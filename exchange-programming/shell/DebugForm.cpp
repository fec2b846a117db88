#include "exchange-programming/shell/DebugForm.h"

namespace telvix {
namespace {

using platform::Kind;

// clang-format off
const platform::ControlLayout kControls[] = {
    {.name = L"List1", .kind = Kind::ListBox, .left = 60, .top = 60, .width = 5880, .height = 3600},
    {.name = L"Command1", .kind = Kind::Button, .caption = L"Clear", .left = 4740, .top = 3720, .width = 1200,
     .height = 372},
};
// clang-format on

const platform::FormLayout kDebugForm{.caption = L"Debugger",
                                      .width = 6000,
                                      .height = 4160,
                                      .style = platform::FormStyle::Sizable,
                                      .controls = kControls};

DebugForm* gDebugWindow = nullptr;

}  // namespace

DebugForm::DebugForm() : Form(kDebugForm) { On(L"Command1", platform::Event::Click, &DebugForm::Command1_Click); }

void DebugForm::Command1_Click() { Ctl<platform::ListBox>(L"List1").Clear(); }

void SetDebugWindow(DebugForm* form) { gDebugWindow = form; }

bool DebugMode() { return gDebugWindow != nullptr; }

void DebugLog(const std::wstring& text) {
    if (!gDebugWindow || !gDebugWindow->Loaded()) return;
    const auto list = gDebugWindow->Ctl<platform::ListBox>(L"List1");
    list.SetListIndex(list.AddItem(text));
}

}  // namespace telvix
