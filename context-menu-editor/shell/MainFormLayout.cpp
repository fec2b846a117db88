#include "MainFormLayout.h"

#include "ExportScript.h"

namespace ruvon {
namespace {

using platform::ControlLayout;
using platform::Kind;
namespace Style = platform::Style;

constexpr int kLeftWidth = 5160, kInner = 4920, kButtonHeight = 375;

// In tab order: entry, command, object choice, buttons, help box.
const ControlLayout kControls[] = {
    {L"Frame1", Kind::Frame, -1, L"&Name im Kontextmen\u00FC (Bsp.: Mit &&Notepad \u00F6ffnen)", 120, 60, kLeftWidth, 660},
    {L"KmEintrag", Kind::TextBox, -1, L"", 120, 270, kInner, 300, Style::None, L"Frame1"},
    {L"Frame2", Kind::Frame, -1, L"&Befehlszeile inkl. Parameter (Bsp.: Notepad.exe %1)", 120, 780, kLeftWidth, 660},
    {L"KmBefehl", Kind::TextBox, -1, L"", 120, 270, kInner, 300, Style::None, L"Frame2"},
    {L"Frame3", Kind::Frame, -1, L"Objektwahl: Eintrag soll erscheinen in Kontextmen\u00FCs von", 120, 1500, kLeftWidth, 1500},
    {L"Option1", Kind::OptionButton, 0, L"&Laufwerken", 120, 300, 1500, 255, Style::None, L"Frame3"},
    {L"Option1", Kind::OptionButton, 1, L"&Ordnern", 1800, 300, 1400, 255, Style::None, L"Frame3"},
    {L"Option1", Kind::OptionButton, 2, L"&Dateien", 3360, 300, 1400, 255, Style::None, L"Frame3"},
    {L"TypeList", Kind::ComboBox, -1, L"", 120, 640, kInner, 3000, Style::Sorted | Style::DropDownList, L"Frame3"},
    {L"Btn", Kind::Button, 3, L"&Auffrischen", 120, 1020, 1455, kButtonHeight, Style::None, L"Frame3"},
    {L"Frame4", Kind::Frame, -1, L"Steuerung", 120, 3060, kLeftWidth, 780},
    {L"Btn", Kind::Button, 1, L"&OK, sichern", 120, 270, 1455, kButtonHeight, Style::Disabled, L"Frame4"},
    {L"Btn", Kind::Button, 2, L"&Info ", 1852, 270, 1455, kButtonHeight, Style::None, L"Frame4"},
    {L"Btn", Kind::Button, 0, L"&Ende", 3585, 270, 1455, kButtonHeight, Style::None, L"Frame4"},
    {L"Frame5", Kind::Frame, -1, L"Direkthilfe", 5400, 60, 3480, 3780},
    {L"RichTextBox1", Kind::RichText, -1, L"", 120, 270, 3240, 3390, Style::ReadOnly, L"Frame5"},
};

const platform::FormLayout kLayout{kProgramTitle, 9000, 3960,
                                   platform::FormStyle::FixedSingle | platform::FormStyle::CenterScreen, kControls};

}  // namespace

const platform::FormLayout& MainFormLayout() { return kLayout; }

}  // namespace ruvon
