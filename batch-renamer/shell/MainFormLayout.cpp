#include "batch-renamer/shell/MainFormLayout.h"

#include "batch-renamer/core/MaskParser.h"
#include "batch-renamer/core/Texts.h"

namespace pilko {
namespace {

using platform::ControlLayout;
using platform::Kind;
namespace St = platform::Style;

constexpr int kListFrameH = 3315;
constexpr int kLowerTop = 3420;
constexpr int kLowerH = 2235;
constexpr int kBtnH = 360;
// Label column and box column inside the counter and search frames.
constexpr int kLabelLeft = 120;
constexpr int kCounterBoxLeft = 1110;
constexpr int kCounterBoxW = 735;
// The drop-down boxes need the frame's whole width for "Leerzeichen" beside their button, so
// their labels stand above them.
constexpr int kComboW = 1695;
constexpr int kComboLabelH = 210;
constexpr int kSearchBoxLeft = 840;
constexpr int kSearchBoxW = 1275;

// Wingdings 242 and 241: arrows down and up.
constexpr const wchar_t* kArrowDown = L"\u00F2";
constexpr const wchar_t* kArrowUp = L"\u00F1";

// clang-format off
const ControlLayout kControls[] = {
    {.name = L"ListFrame", .kind = Kind::Frame, .caption = L"Kandidaten zum Umbenennen", .left = 60, .top = 0,
     .width = 8730, .height = kListFrameH},
    {.name = L"Liste", .kind = Kind::ListView, .left = 120, .top = 240, .width = 8490, .height = 2535,
     .style = St::MultiSelect | St::OleDrop | St::OwnerData, .container = L"ListFrame",
     .toolTip = L"Namen der umzubenennenden Dateien in diese Liste ziehen"},
    {.name = L"Btn", .kind = Kind::Button, .index = kBtnMoveUp, .caption = kArrowUp, .left = 120, .top = 2865,
     .width = 375, .height = kBtnH, .style = St::Disabled, .container = L"ListFrame",
     .toolTip = L"Bewegt alle markierten Einträge um eine Position nach oben"},
    {.name = L"Btn", .kind = Kind::Button, .index = kBtnMoveDown, .caption = kArrowDown, .left = 540, .top = 2865,
     .width = 375, .height = kBtnH, .style = St::Disabled, .container = L"ListFrame",
     .toolTip = L"Bewegt alle markierten Einträge um eine Position nach unten"},
    {.name = L"Btn", .kind = Kind::Button, .index = kBtnMarkAll, .caption = L"&Alle auswählen", .left = 1020,
     .top = 2865, .width = 1830, .height = kBtnH, .container = L"ListFrame",
     .toolTip = L"Markiert alle Dateien in der Liste als ausgewählt"},
    {.name = L"Btn", .kind = Kind::Button, .index = kBtnMarkNone, .caption = L"&Keine Auswahl", .left = 2940,
     .top = 2865, .width = 1830, .height = kBtnH, .container = L"ListFrame",
     .toolTip = L"Löscht alle Dateimarkierungen"},
    {.name = L"Btn", .kind = Kind::Button, .index = kBtnInvertMarks, .caption = L"Auswahl &umkehren", .left = 4860,
     .top = 2865, .width = 1830, .height = kBtnH, .container = L"ListFrame",
     .toolTip = L"Kehrt die aktuelle Dateiauswahl um"},
    {.name = L"Btn", .kind = Kind::Button, .index = kBtnClearList, .caption = L"Liste l&öschen", .left = 6780,
     .top = 2865, .width = 1830, .height = kBtnH, .container = L"ListFrame",
     .toolTip = L"Löscht alle Dateinamen in der obenstehenden Liste"},

    {.name = L"CounterFrame", .kind = Kind::Frame, .caption = L"Zähler", .left = 60, .top = kLowerTop, .width = 1935,
     .height = kLowerH},
    {.name = L"Label1", .kind = Kind::Label, .index = 0, .caption = L"Start bei", .left = kLabelLeft, .top = 300,
     .width = 975, .height = 255, .container = L"CounterFrame"},
    {.name = L"Zahl", .kind = Kind::TextBox, .caption = L"1", .left = kCounterBoxLeft, .top = 255,
     .width = kCounterBoxW, .height = 315, .container = L"CounterFrame",
     .toolTip = L"Tragen Sie hier den Startwert für den Dateizähler ein", .value = 8},
    {.name = L"Label1", .kind = Kind::Label, .index = 2, .caption = L"Schrittweite", .left = kLabelLeft, .top = 690,
     .width = 975, .height = 255, .container = L"CounterFrame"},
    {.name = L"Schrittweite", .kind = Kind::TextBox, .caption = L"1", .left = kCounterBoxLeft, .top = 645,
     .width = kCounterBoxW, .height = 315, .container = L"CounterFrame", .value = 5},
    {.name = L"Label1", .kind = Kind::Label, .index = 3, .caption = L"Länge", .left = kLabelLeft, .top = 1035,
     .width = kComboW, .height = kComboLabelH, .container = L"CounterFrame"},
    {.name = L"StellenAnzahl", .kind = Kind::ComboBox, .left = kLabelLeft, .top = 1245, .width = kComboW, .height = 315,
     .style = St::DropDownList, .container = L"CounterFrame"},
    {.name = L"Label1", .kind = Kind::Label, .index = 1, .caption = L"Vornullen", .left = kLabelLeft, .top = 1620,
     .width = kComboW, .height = kComboLabelH, .container = L"CounterFrame"},
    {.name = L"Vornullenzeichen", .kind = Kind::ComboBox, .left = kLabelLeft, .top = 1830, .width = kComboW,
     .height = 315, .style = St::DropDownList, .container = L"CounterFrame",
     .toolTip = L"hier legen Sie das für Vornullen zu verwendende Zeichen fest"},

    {.name = L"CaseFrame", .kind = Kind::Frame, .caption = L"Schreibweise", .left = 2055, .top = kLowerTop,
     .width = 2235, .height = 735},
    {.name = L"Schreibweise", .kind = Kind::ComboBox, .left = 120, .top = 285, .width = 1995, .height = 315,
     .style = St::DropDownList, .container = L"CaseFrame",
     .toolTip = L"Legt Groß- und/oder Kleinschreibung der neuen Namen fest"},
    {.name = L"SearchFrame", .kind = Kind::Frame, .caption = L"Suchen && ersetzen", .left = 2055,
     .top = kLowerTop + 795, .width = 2235, .height = kLowerH - 795},
    {.name = L"Label1", .kind = Kind::Label, .index = 4, .caption = L"Ersetze", .left = kLabelLeft, .top = 375,
     .width = 700, .height = 255, .container = L"SearchFrame"},
    {.name = L"SucheText", .kind = Kind::TextBox, .left = kSearchBoxLeft, .top = 330, .width = kSearchBoxW,
     .height = 315, .container = L"SearchFrame"},
    {.name = L"Label1", .kind = Kind::Label, .index = 5, .caption = L"durch", .left = kLabelLeft, .top = 915,
     .width = 700, .height = 255, .container = L"SearchFrame"},
    {.name = L"ErsetzeText", .kind = Kind::TextBox, .left = kSearchBoxLeft, .top = 870, .width = kSearchBoxW,
     .height = 315, .container = L"SearchFrame"},

    {.name = L"MaskFrame", .kind = Kind::Frame, .caption = L"Maske", .left = 4350, .top = kLowerTop, .width = 4335,
     .height = kLowerH},
    {.name = L"Maske", .kind = Kind::TextBox, .caption = L"[Name][Typ]", .left = 120, .top = 285, .width = 4095,
     .height = 315, .container = L"MaskFrame", .value = kMaskMaxLength},
    {.name = L"Btn", .kind = Kind::Button, .index = kBtnInsertName, .caption = L"[&Name]", .left = 120, .top = 705,
     .width = 690, .height = kBtnH, .container = L"MaskFrame", .toolTip = L"Fügt das Token [NAME] in die Maske ein"},
    {.name = L"Btn", .kind = Kind::Button, .index = kBtnInsertType, .caption = L"[&Typ]", .left = 870, .top = 705,
     .width = 690, .height = kBtnH, .container = L"MaskFrame", .toolTip = L"Fügt das Token [TYP] in die Maske ein"},
    {.name = L"Btn", .kind = Kind::Button, .index = kBtnInsertCounter, .caption = L"[&Zahl]", .left = 1620, .top = 705,
     .width = 690, .height = kBtnH, .container = L"MaskFrame", .toolTip = L"Fügt das Token [ZAHL] in die Maske ein"},
    {.name = L"Btn", .kind = Kind::Button, .index = kBtnInsertBrackets, .caption = L"[ &  ]", .left = 2370, .top = 705,
     .width = 690, .height = kBtnH, .container = L"MaskFrame",
     .toolTip = L"Fügt eine leere Klammer in die Maske ein und positioniert den Cursor darin"},
    {.name = L"Btn", .kind = Kind::Button, .index = kBtnClearMask, .caption = L"&Löschen", .left = 3120, .top = 705,
     .width = 1095, .height = kBtnH, .container = L"MaskFrame", .toolTip = L"Löscht die Maske komplett"},
    {.name = L"Btn", .kind = Kind::Button, .index = kBtnHelp, .caption = L"&Hilfe", .left = 120, .top = 1185,
     .width = 1305, .height = 420, .container = L"MaskFrame", .toolTip = L"Gibt Zusatzinfos über das Programm"},
    {.name = L"Btn", .kind = Kind::Button, .index = kBtnRename, .caption = L"&Umtaufen!", .left = 1515, .top = 1185,
     .width = 1305, .height = 420, .style = St::Disabled, .container = L"MaskFrame",
     .toolTip = L"Startet die Umbenennung aller markierten Dateien in der Liste"},
    {.name = L"Btn", .kind = Kind::Button, .index = kBtnEnd, .caption = L"&Ende", .left = 2910, .top = 1185,
     .width = 1305, .height = 420, .container = L"MaskFrame", .toolTip = L"Beendet das Programm"},
    {.name = L"ToolTipCheck", .kind = Kind::CheckBox, .caption = L"ToolTips", .left = 120, .top = 1770, .width = 1050,
     .height = 285, .container = L"MaskFrame", .toolTip = L"Schaltet die Tooltips ein oder aus"},
    {.name = L"Bar", .kind = Kind::ProgressBar, .left = 1230, .top = 1785, .width = 2985, .height = 255,
     .container = L"MaskFrame", .toolTip = L"Zeigt den aktuellen Verarbeitungsstand an"},

    {.name = L"Status", .kind = Kind::StatusBar, .left = 0, .top = 5715, .width = 8850, .height = 255},
    {.name = L"Timer1", .kind = Kind::Timer, .left = 0, .top = 0, .width = 0, .height = 0, .style = St::Disabled,
     .value = 1500},
};
// clang-format on

const platform::FormLayout kLayout{
    .caption = kTitle, .width = 8850, .height = 5970, .style = platform::FormStyle::FixedSingle, .controls = kControls};

}  // namespace

const platform::FormLayout& MainFormLayout() { return kLayout; }

}  // namespace pilko
