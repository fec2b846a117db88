#include "msdos-sys-options/shell/MainFormLayout.h"

#include "msdos-sys-options/core/OptionTable.h"
#include "msdos-sys-options/core/Texts.h"

namespace vortel {
namespace {

using platform::ControlLayout;
using platform::Kind;
namespace Style = platform::Style;

constexpr int kPageLeft = 180, kPageTop = 480, kPageWidth = 5055, kPageHeight = 2955;
constexpr int kRowLeft = 120, kRowWidth = 4815, kRowHeight = 255;
constexpr int kDelayLeft = 4500, kDelayWidth = 435, kDelayHeight = 315;
constexpr int kLogoWidth = 1515, kLogoHeight = 1140, kLogoTop = 540, kLogoLabelTop = 1740;
constexpr int kButtonTop = 3660, kButtonWidth = 1215, kButtonHeight = 375;

constexpr const wchar_t* kPage = L"Picture1";

// clang-format off
const ControlLayout kControls[] = {
    {.name = L"TabStrip1", .kind = Kind::TabStrip,
     .caption = L"Men\u00FC|Start|Pufferung|Drive-/DoubleSpace|Logo-Anzeige", .left = 60, .top = 60, .width = 5295,
     .height = 3495},
    {.name = kPage, .kind = Kind::PictureBox, .index = 0, .left = kPageLeft, .top = kPageTop, .width = kPageWidth,
     .height = kPageHeight, .style = Style::NoBorder},
    {.name = kPage, .kind = Kind::PictureBox, .index = 1, .left = kPageLeft, .top = kPageTop, .width = kPageWidth,
     .height = kPageHeight, .style = Style::NoBorder},
    {.name = kPage, .kind = Kind::PictureBox, .index = 2, .left = kPageLeft, .top = kPageTop, .width = kPageWidth,
     .height = kPageHeight, .style = Style::NoBorder},
    {.name = kPage, .kind = Kind::PictureBox, .index = 3, .left = kPageLeft, .top = kPageTop, .width = kPageWidth,
     .height = kPageHeight, .style = Style::NoBorder},
    {.name = kPage, .kind = Kind::PictureBox, .index = 4, .left = kPageLeft, .top = kPageTop, .width = kPageWidth,
     .height = kPageHeight, .style = Style::NoBorder},

    // Page 1: boot menu
    {.name = L"Chk", .kind = Kind::CheckBox, .index = kBootKeys,
     .caption = L"Funktionstasten beim Start beachten. Zeitspanne (sec:)", .left = kRowLeft, .top = 150, .width = 4320,
     .height = kRowHeight, .container = kPage, .containerIndex = 0},
    {.name = L"Text1", .kind = Kind::TextBox, .index = 0, .caption = L"2", .left = kDelayLeft, .top = 120,
     .width = kDelayWidth, .height = kDelayHeight, .container = kPage, .containerIndex = 0},
    {.name = L"Chk", .kind = Kind::CheckBox, .index = kBootMenu,
     .caption = L"Boot-Men\u00FC beim Start immer anzeigen. Wartezeit (sec):", .left = kRowLeft, .top = 570,
     .width = 4320, .height = kRowHeight, .container = kPage, .containerIndex = 0},
    {.name = L"Text1", .kind = Kind::TextBox, .index = 1, .caption = L"30", .left = kDelayLeft, .top = 540,
     .width = kDelayWidth, .height = kDelayHeight, .container = kPage, .containerIndex = 0},
    {.name = L"Chk", .kind = Kind::CheckBox, .index = kNetwork,
     .caption = L"Netzwerkoptionen ins Men\u00FC mit aufnehmen", .left = kRowLeft, .top = 990, .width = kRowWidth,
     .height = kRowHeight, .container = kPage, .containerIndex = 0},
    {.name = L"Chk", .kind = Kind::CheckBox, .index = kBootWarn,
     .caption = L"Warnung \"Abgesicherter Modus\" aktivieren", .left = kRowLeft, .top = 1410, .width = kRowWidth,
     .height = kRowHeight, .container = kPage, .containerIndex = 0},
    {.name = L"Label1", .kind = Kind::Label, .caption = L"Standardstartart festlegen: ", .left = kRowLeft, .top = 1920,
     .width = 2280, .height = kRowHeight, .container = kPage, .containerIndex = 0},
    {.name = L"StartArtListe", .kind = Kind::ComboBox, .left = 2400, .top = 1860, .width = 2535, .height = 315,
     .style = Style::DropDownList, .container = kPage, .containerIndex = 0},
    {.name = L"Chk", .kind = Kind::CheckBox, .index = kBootMenuDefault, .left = kRowLeft, .top = 2400, .width = 1000,
     .height = kRowHeight, .style = Style::Hidden, .container = kPage, .containerIndex = 0},

    // Page 2: start
    {.name = L"Chk", .kind = Kind::CheckBox, .index = kBootFailSafe, .caption = L"Immer im abgesicherten Modus starten",
     .left = kRowLeft, .top = 150, .width = kRowWidth, .height = kRowHeight, .container = kPage, .containerIndex = 1},
    {.name = L"Chk", .kind = Kind::CheckBox, .index = kBootGUI,
     .caption = L"Nach dem Systemstart sofort grafische Oberfl\u00E4che laden", .left = kRowLeft, .top = 510,
     .width = kRowWidth, .height = kRowHeight, .container = kPage, .containerIndex = 1},
    {.name = L"Chk", .kind = Kind::CheckBox, .index = kBootMulti,
     .caption = L"Vorherige MS-DOS-Version beim Start anbieten", .left = kRowLeft, .top = 870, .width = kRowWidth,
     .height = kRowHeight, .container = kPage, .containerIndex = 1},
    {.name = L"Chk", .kind = Kind::CheckBox, .index = kBootWin,
     .caption = L"Windows 95 immer als Standard-Betriebssystem laden", .left = kRowLeft, .top = 1230,
     .width = kRowWidth, .height = kRowHeight, .container = kPage, .containerIndex = 1},
    {.name = L"Frame1", .kind = Kind::Frame, .left = kRowLeft, .top = 1650, .width = kRowWidth, .height = 30,
     .container = kPage, .containerIndex = 1},
    {.name = L"Chk", .kind = Kind::CheckBox, .index = kZuzzoBox,
     .caption = L"Nach dem Beenden von Windows 95 soll das DOS-Prompt erscheinen. (Aus technischen Gr\u00FCnden "
                L"deaktiviert diese Option den Punkt  \"Nach dem Systemstart sofort grafische Oberfl\u00E4che laden\")",
     .left = kRowLeft, .top = 1830, .width = kRowWidth, .height = 840, .style = Style::MultiLine, .container = kPage,
     .containerIndex = 1},

    // Page 3: double buffering
    {.name = L"Option1", .kind = Kind::OptionButton, .index = 0,
     .caption = L"Keine doppelte Pufferung f\u00FCr SmartDrive", .left = kRowLeft, .top = 300, .width = kRowWidth,
     .height = kRowHeight, .container = kPage, .containerIndex = 2},
    {.name = L"Option1", .kind = Kind::OptionButton, .index = 1, .caption = L"Doppelte Pufferung nur bei Bedarf",
     .left = kRowLeft, .top = 720, .width = kRowWidth, .height = kRowHeight, .container = kPage, .containerIndex = 2},
    {.name = L"Option1", .kind = Kind::OptionButton, .index = 2, .caption = L"Doppelte Pufferung erzwingen",
     .left = kRowLeft, .top = 1140, .width = kRowWidth, .height = kRowHeight, .container = kPage, .containerIndex = 2},

    // Page 4: compression drivers
    {.name = L"Chk", .kind = Kind::CheckBox, .index = kDBLSpace,
     .caption = L"DoubleSpace-Treiber bei Bedarf automatisch laden", .left = kRowLeft, .top = 150, .width = kRowWidth,
     .height = kRowHeight, .container = kPage, .containerIndex = 3},
    {.name = L"Chk", .kind = Kind::CheckBox, .index = kDRVSpace,
     .caption = L"DriveSpace-Treiber bei Bedarf automatisch laden", .left = kRowLeft, .top = 510, .width = kRowWidth,
     .height = kRowHeight, .container = kPage, .containerIndex = 3},
    {.name = L"Chk", .kind = Kind::CheckBox, .index = kLoadTop,
     .caption = L"Der DoubleSpace- bzw. DriveSpace-Treiber sowie der Kommandointerpreter d\u00FCrfen an das obere "
                L"Ende des konventionellen Speichers geladen werden. (Nur dann deaktivieren, wenn Probleme mit "
                L"bestimmten Netzwerk- Treibern auftreten)",
     .left = kRowLeft, .top = 870, .width = kRowWidth, .height = 1080, .style = Style::MultiLine, .container = kPage,
     .containerIndex = 3},

    // Page 5: logos
    {.name = L"Chk", .kind = Kind::CheckBox, .index = kLogo, .caption = L"Start- und Ende-Logos darstellen",
     .left = kRowLeft, .top = 150, .width = kRowWidth, .height = kRowHeight, .container = kPage, .containerIndex = 4},
    {.name = L"Logo", .kind = Kind::Image, .index = 0, .left = kRowLeft, .top = kLogoTop, .width = kLogoWidth,
     .height = kLogoHeight, .container = kPage, .containerIndex = 4},
    {.name = L"Logo", .kind = Kind::Image, .index = 1, .left = 1770, .top = kLogoTop, .width = kLogoWidth,
     .height = kLogoHeight, .container = kPage, .containerIndex = 4},
    {.name = L"Logo", .kind = Kind::Image, .index = 2, .left = 3420, .top = kLogoTop, .width = kLogoWidth,
     .height = kLogoHeight, .container = kPage, .containerIndex = 4},
    {.name = L"Logo", .kind = Kind::Image, .index = 3, .left = kRowLeft, .top = kLogoTop, .width = kLogoWidth,
     .height = kLogoHeight, .style = Style::Hidden, .container = kPage, .containerIndex = 4},
    {.name = L"Logo", .kind = Kind::Image, .index = 4, .left = 1770, .top = kLogoTop, .width = kLogoWidth,
     .height = kLogoHeight, .style = Style::Hidden, .container = kPage, .containerIndex = 4},
    {.name = L"Label2", .kind = Kind::Label, .index = 0, .caption = L"Das System startet", .left = kRowLeft,
     .top = kLogoLabelTop, .width = kLogoWidth, .height = 900, .style = Style::AlignCenter, .container = kPage,
     .containerIndex = 4},
    {.name = L"Label2", .kind = Kind::Label, .index = 1, .caption = L"Das System kommt herunter", .left = 1770,
     .top = kLogoLabelTop, .width = kLogoWidth, .height = 900, .style = Style::AlignCenter, .container = kPage,
     .containerIndex = 4},
    {.name = L"Label2", .kind = Kind::Label, .index = 2, .caption = L"Der Computer kann abgeschaltet werden",
     .left = 3420, .top = kLogoLabelTop, .width = kLogoWidth, .height = 900, .style = Style::AlignCenter,
     .container = kPage, .containerIndex = 4},

    {.name = L"Pbar", .kind = Kind::ProgressBar, .left = 60, .top = kButtonTop + 68, .width = 1320, .height = 240},
    {.name = L"Command1", .kind = Kind::Button, .index = kCancel, .caption = L"&Abbrechen", .left = 1500,
     .top = kButtonTop, .width = kButtonWidth, .height = kButtonHeight},
    {.name = L"Command1", .kind = Kind::Button, .index = kDefaults, .caption = L"&Standardwerte", .left = 2820,
     .top = kButtonTop, .width = kButtonWidth, .height = kButtonHeight},
    {.name = L"Command1", .kind = Kind::Button, .index = kOk, .caption = L"&OK", .left = 4140, .top = kButtonTop,
     .width = kButtonWidth, .height = kButtonHeight},
};
// clang-format on

const platform::FormLayout kLayout{.caption = kWindowCaption,
                                   .width = 5415,
                                   .height = 4095,
                                   .style = platform::FormStyle::FixedSingle | platform::FormStyle::CenterScreen,
                                   .controls = kControls};

}  // namespace

const platform::FormLayout& MainFormLayout() { return kLayout; }

}  // namespace vortel
