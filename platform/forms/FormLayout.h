#pragma once
// A window is declared as data: one table of controls (and one of menus) per form.
// Positions and sizes are in twips, relative to the control's container.
#include <span>

namespace platform {

enum class Kind {
    Button,
    Label,
    Frame,
    TextBox,
    CheckBox,
    OptionButton,
    ComboBox,
    ListBox,
    ListView,
    StatusBar,
    ProgressBar,
    Slider,
    TabStrip,
    PictureBox,
    Image,
    RichText,
    Timer,
};

// Control style flags; each kind reads the ones that apply to it.
namespace Style {
enum : unsigned {
    None = 0,
    Disabled = 1u << 0,  // also: a timer that does not run at start
    Hidden = 1u << 1,
    MultiLine = 1u << 2,  // text box; check box whose caption wraps
    VScroll = 1u << 3,
    HScroll = 1u << 4,
    ReadOnly = 1u << 5,  // text box "Locked", rich-text box
    Password = 1u << 6,
    Sorted = 1u << 7,        // list and combo box
    DropDownList = 1u << 8,  // combo box that only picks
    MultiSelect = 1u << 9,   // list box, list view
    Checkboxes = 1u << 10,   // list view
    Default = 1u << 11,      // button pressed by Enter
    Cancel = 1u << 12,       // button pressed by Escape
    Border = 1u << 13,       // label with a border
    NoBorder = 1u << 14,     // picture box without its 3-D border
    AlignCenter = 1u << 15,
    AlignRight = 1u << 16,
    OleDrop = 1u << 17,  // accepts files dropped from the shell
    FullRowSelect = 1u << 18,
    NoPrefix = 1u << 19,  // label: "&" is shown, not a mnemonic
    NoTabStop = 1u << 21,
    Vertical = 1u << 22,   // slider
    GridLines = 1u << 23,  // list view
    OwnerData = 1u << 24,  // list view whose texts come from the program (ListView::SetItemSource)
};
}  // namespace Style

struct ControlLayout {
    const wchar_t* name;
    Kind kind;
    int index = -1;                // position in a control array, -1 for a single control
    const wchar_t* caption = L"";  // tab strip: tab captions separated by "|"
    int left = 0, top = 0, width = 0, height = 0;
    unsigned style = Style::None;
    const wchar_t* container = nullptr;  // a frame or picture box of the same form
    int containerIndex = -1;
    const wchar_t* toolTip = nullptr;
    int value = 0;  // timer: interval in ms; text box: maximum length; slider: maximum
};

namespace MenuStyle {
enum : unsigned { None = 0, Checked = 1, Disabled = 2, Hidden = 4 };
}

// A menu entry; top-level entries (parent nullptr) form the menu bar unless hidden, and
// every top-level entry can be opened as a popup menu. Caption "-" is a separator.
struct MenuLayout {
    const wchar_t* name;
    int index = -1;
    const wchar_t* caption = L"";
    const wchar_t* parent = nullptr;
    unsigned style = MenuStyle::None;
};

namespace FormStyle {
enum : unsigned {
    FixedSingle = 0,  // fixed border with minimise button (the usual tool window)
    Sizable = 1u << 0,
    FixedDialog = 1u << 1,  // dialog frame, no minimise or maximise button
    MaxButton = 1u << 2,
    NoMinButton = 1u << 3,
    NoControlBox = 1u << 4,
    CenterScreen = 1u << 5,
    ToolWindow = 1u << 6,
    TopMost = 1u << 7,
};
}

struct FormLayout {
    const wchar_t* caption;
    int width, height;  // client area in twips
    unsigned style;
    std::span<const ControlLayout> controls;
    std::span<const MenuLayout> menus = {};
};

}  // namespace platform
