#include "context-menu-editor/shell/MainFormLayout.h"

#include "context-menu-editor/core/Texts.h"

namespace ruvon {
namespace {

using platform::ControlLayout;
using platform::Kind;
namespace Style = platform::Style;

constexpr int kLeftWidth = 5160, kInner = 4920, kButtonHeight = 375;

// In tab order: entry, command, object choice, buttons, help box.
// clang-format off
const ControlLayout kControls[] = {
    {.name = L"Frame1", .kind = Kind::Frame, .caption = L"&Name im Kontextmen\u00FC (Bsp.: Mit &&Notepad \u00F6ffnen)",
     .left = 120, .top = 60, .width = kLeftWidth, .height = 660},
    {.name = L"KmEintrag", .kind = Kind::TextBox, .left = 120, .top = 270, .width = kInner, .height = 300,
     .container = L"Frame1"},
    {.name = L"Frame2", .kind = Kind::Frame, .caption = L"&Befehlszeile inkl. Parameter (Bsp.: Notepad.exe %1)",
     .left = 120, .top = 780, .width = kLeftWidth, .height = 660},
    {.name = L"KmBefehl", .kind = Kind::TextBox, .left = 120, .top = 270, .width = kInner, .height = 300,
     .container = L"Frame2"},
    {.name = L"Frame3", .kind = Kind::Frame, .caption = L"Objektwahl: Eintrag soll erscheinen in Kontextmen\u00FCs von",
     .left = 120, .top = 1500, .width = kLeftWidth, .height = 1500},
    {.name = L"Option1", .kind = Kind::OptionButton, .index = kOptDrives, .caption = L"&Laufwerken", .left = 120,
     .top = 300, .width = 1500, .height = 255, .container = L"Frame3"},
    {.name = L"Option1", .kind = Kind::OptionButton, .index = kOptFolders, .caption = L"&Ordnern", .left = 1800,
     .top = 300, .width = 1400, .height = 255, .container = L"Frame3"},
    {.name = L"Option1", .kind = Kind::OptionButton, .index = kOptFiles, .caption = L"&Dateien", .left = 3360,
     .top = 300, .width = 1400, .height = 255, .container = L"Frame3"},
    {.name = L"TypeList", .kind = Kind::ComboBox, .left = 120, .top = 640, .width = kInner, .height = 3000,
     .style = Style::Sorted | Style::DropDownList, .container = L"Frame3"},
    {.name = L"Btn", .kind = Kind::Button, .index = kBtnRefresh, .caption = L"&Auffrischen", .left = 120, .top = 1020,
     .width = 1455, .height = kButtonHeight, .container = L"Frame3"},
    {.name = L"Frame4", .kind = Kind::Frame, .caption = L"Steuerung", .left = 120, .top = 3060, .width = kLeftWidth,
     .height = 780},
    {.name = L"Btn", .kind = Kind::Button, .index = kBtnSave, .caption = L"&OK, sichern", .left = 120, .top = 270,
     .width = 1455, .height = kButtonHeight, .style = Style::Disabled, .container = L"Frame4"},
    {.name = L"Btn", .kind = Kind::Button, .index = kBtnInfo, .caption = L"&Info ", .left = 1852, .top = 270,
     .width = 1455, .height = kButtonHeight, .container = L"Frame4"},
    {.name = L"Btn", .kind = Kind::Button, .index = kBtnEnde, .caption = L"&Ende", .left = 3585, .top = 270,
     .width = 1455, .height = kButtonHeight, .container = L"Frame4"},
    {.name = L"Frame5", .kind = Kind::Frame, .caption = L"Direkthilfe", .left = 5400, .top = 60, .width = 3480,
     .height = 3780},
    {.name = L"RichTextBox1", .kind = Kind::RichText, .left = 120, .top = 270, .width = 3240, .height = 3390,
     .style = Style::ReadOnly, .container = L"Frame5"},
};
// clang-format on

const platform::FormLayout kLayout{.caption = kTitle,
                                   .width = 9000,
                                   .height = 3960,
                                   .style = platform::FormStyle::FixedSingle | platform::FormStyle::CenterScreen,
                                   .controls = kControls};

}  // namespace

const platform::FormLayout& MainFormLayout() { return kLayout; }

}  // namespace ruvon
