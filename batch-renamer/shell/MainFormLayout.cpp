#include "MainFormLayout.h"

#include "MaskParser.h"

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
// The drop-down boxes need more room for "Unterstrich"; their labels are short.
constexpr int kComboLabelW = 780;
constexpr int kComboLeft = 915;
constexpr int kComboW = 930;
constexpr int kSearchBoxLeft = 840;
constexpr int kSearchBoxW = 1275;

// Wingdings 242 and 241: arrows down and up.
constexpr const wchar_t* kArrowDown = L"\u00F2";
constexpr const wchar_t* kArrowUp = L"\u00F1";

const ControlLayout kControls[] = {
    {L"ListFrame", Kind::Frame, -1, L"Kandidaten zum Umbenennen", 60, 0, 8730, kListFrameH},
    {L"Liste", Kind::ListView, -1, L"", 120, 240, 8490, 2535, St::MultiSelect | St::OleDrop | St::OwnerData, L"ListFrame", -1,
     L"Namen der umzubenennenden Dateien in diese Liste ziehen"},
    {L"Btn", Kind::Button, 13, kArrowUp, 120, 2865, 375, kBtnH, St::Disabled, L"ListFrame", -1,
     L"Bewegt alle markierten Einträge um eine Position nach oben"},
    {L"Btn", Kind::Button, 12, kArrowDown, 540, 2865, 375, kBtnH, St::Disabled, L"ListFrame", -1,
     L"Bewegt alle markierten Einträge um eine Position nach unten"},
    {L"Btn", Kind::Button, 1, L"&Alle auswählen", 1020, 2865, 1830, kBtnH, St::None, L"ListFrame", -1,
     L"Markiert alle Dateien in der Liste als ausgewählt"},
    {L"Btn", Kind::Button, 2, L"&Keine Auswahl", 2940, 2865, 1830, kBtnH, St::None, L"ListFrame", -1,
     L"Löscht alle Dateimarkierungen"},
    {L"Btn", Kind::Button, 3, L"Auswahl &umkehren", 4860, 2865, 1830, kBtnH, St::None, L"ListFrame", -1,
     L"Kehrt die aktuelle Dateiauswahl um"},
    {L"Btn", Kind::Button, 0, L"Liste l&öschen", 6780, 2865, 1830, kBtnH, St::None, L"ListFrame", -1,
     L"Löscht alle Dateinamen in der obenstehenden Liste"},

    {L"CounterFrame", Kind::Frame, -1, L"Zähler", 60, kLowerTop, 1935, kLowerH},
    {L"Label1", Kind::Label, 0, L"Start bei", kLabelLeft, 330, 975, 255, St::None, L"CounterFrame"},
    {L"Zahl", Kind::TextBox, -1, L"1", kCounterBoxLeft, 285, kCounterBoxW, 315, St::None, L"CounterFrame", -1,
     L"Tragen Sie hier den Startwert für den Dateizähler ein", 8},
    {L"Label1", Kind::Label, 2, L"Schrittweite", kLabelLeft, 810, 975, 255, St::None, L"CounterFrame"},
    {L"Schrittweite", Kind::TextBox, -1, L"1", kCounterBoxLeft, 765, kCounterBoxW, 315, St::None, L"CounterFrame",
     -1, nullptr, 5},
    {L"Label1", Kind::Label, 3, L"Länge", kLabelLeft, 1290, kComboLabelW, 255, St::None, L"CounterFrame"},
    {L"StellenAnzahl", Kind::ComboBox, -1, L"", kComboLeft, 1245, kComboW, 315, St::DropDownList,
     L"CounterFrame"},
    {L"Label1", Kind::Label, 1, L"Vornullen", kLabelLeft, 1770, kComboLabelW, 255, St::None, L"CounterFrame"},
    {L"Vornullenzeichen", Kind::ComboBox, -1, L"", kComboLeft, 1725, kComboW, 315, St::DropDownList,
     L"CounterFrame", -1, L"hier legen Sie das für Vornullen zu verwendende Zeichen fest"},

    {L"CaseFrame", Kind::Frame, -1, L"Schreibweise", 2055, kLowerTop, 2235, 735},
    {L"Schreibweise", Kind::ComboBox, -1, L"", 120, 285, 1995, 315, St::DropDownList, L"CaseFrame", -1,
     L"Legt Groß- und/oder Kleinschreibung der neuen Namen fest"},
    {L"SearchFrame", Kind::Frame, -1, L"Suchen && ersetzen", 2055, kLowerTop + 795, 2235, kLowerH - 795},
    {L"Label1", Kind::Label, 4, L"Ersetze", kLabelLeft, 375, 700, 255, St::None, L"SearchFrame"},
    {L"SucheText", Kind::TextBox, -1, L"", kSearchBoxLeft, 330, kSearchBoxW, 315, St::None, L"SearchFrame"},
    {L"Label1", Kind::Label, 5, L"durch", kLabelLeft, 915, 700, 255, St::None, L"SearchFrame"},
    {L"ErsetzeText", Kind::TextBox, -1, L"", kSearchBoxLeft, 870, kSearchBoxW, 315, St::None, L"SearchFrame"},

    {L"MaskFrame", Kind::Frame, -1, L"Maske", 4350, kLowerTop, 4335, kLowerH},
    {L"Maske", Kind::TextBox, -1, L"[Name][Typ]", 120, 285, 4095, 315, St::None, L"MaskFrame", -1, nullptr,
     kMaskMaxLength},
    {L"Btn", Kind::Button, 4, L"[&Name]", 120, 705, 771, kBtnH, St::None, L"MaskFrame", -1,
     L"Fügt das Token [NAME] in die Maske ein"},
    {L"Btn", Kind::Button, 5, L"[&Typ]", 951, 705, 771, kBtnH, St::None, L"MaskFrame", -1,
     L"Fügt das Token [TYP] in die Maske ein"},
    {L"Btn", Kind::Button, 6, L"[&Zahl]", 1782, 705, 771, kBtnH, St::None, L"MaskFrame", -1,
     L"Fügt das Token [ZAHL] in die Maske ein"},
    {L"Btn", Kind::Button, 7, L"[ &  ]", 2613, 705, 771, kBtnH, St::None, L"MaskFrame", -1,
     L"Fügt eine leere Klammer in die Maske ein und positioniert den Cursor darin"},
    {L"Btn", Kind::Button, 11, L"&Löschen", 3444, 705, 771, kBtnH, St::None, L"MaskFrame", -1,
     L"Löscht die Maske komplett"},
    {L"Btn", Kind::Button, 10, L"&Hilfe", 120, 1185, 1305, 420, St::None, L"MaskFrame", -1,
     L"Gibt Zusatzinfos über das Programm"},
    {L"Btn", Kind::Button, 8, L"&Umtaufen!", 1515, 1185, 1305, 420, St::Disabled, L"MaskFrame", -1,
     L"Startet die Umbenennung aller markierten Dateien in der Liste"},
    {L"Btn", Kind::Button, 9, L"&Ende", 2910, 1185, 1305, 420, St::None, L"MaskFrame", -1,
     L"Beendet das Programm"},
    {L"ToolTipCheck", Kind::CheckBox, -1, L"ToolTips", 120, 1770, 1050, 285, St::None, L"MaskFrame", -1,
     L"Schaltet die Tooltips ein oder aus"},
    {L"Bar", Kind::ProgressBar, -1, L"", 1230, 1785, 2985, 255, St::None, L"MaskFrame", -1,
     L"Zeigt den aktuellen Verarbeitungsstand an"},

    {L"Status", Kind::StatusBar, -1, L"", 0, 5715, 8850, 255},
    {L"Timer1", Kind::Timer, -1, L"", 0, 0, 0, 0, St::Disabled, nullptr, -1, nullptr, 1500},
};

const platform::FormLayout kLayout{kTitle, 8850, 5970, platform::FormStyle::FixedSingle, kControls};

}  // namespace

const platform::FormLayout& MainFormLayout() { return kLayout; }

}  // namespace pilko
