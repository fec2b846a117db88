#include "MainFormLayout.h"

#include "Texts.h"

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

const ControlLayout kControls[] = {
    {L"TabStrip1", Kind::TabStrip, -1,
     L"Men\u00FC|Start|Pufferung|Drive-/DoubleSpace|Logo-Anzeige", 60, 60, 5295, 3495},
    {kPage, Kind::PictureBox, 0, L"", kPageLeft, kPageTop, kPageWidth, kPageHeight, Style::NoBorder},
    {kPage, Kind::PictureBox, 1, L"", kPageLeft, kPageTop, kPageWidth, kPageHeight, Style::NoBorder},
    {kPage, Kind::PictureBox, 2, L"", kPageLeft, kPageTop, kPageWidth, kPageHeight, Style::NoBorder},
    {kPage, Kind::PictureBox, 3, L"", kPageLeft, kPageTop, kPageWidth, kPageHeight, Style::NoBorder},
    {kPage, Kind::PictureBox, 4, L"", kPageLeft, kPageTop, kPageWidth, kPageHeight, Style::NoBorder},

    // Page 1: boot menu
    {L"Chk", Kind::CheckBox, 0, L"Funktionstasten beim Start beachten. Zeitspanne (sec:)",
     kRowLeft, 150, 4320, kRowHeight, Style::None, kPage, 0},
    {L"Text1", Kind::TextBox, 0, L"2", kDelayLeft, 120, kDelayWidth, kDelayHeight, Style::None, kPage, 0},
    {L"Chk", Kind::CheckBox, 1, L"Boot-Men\u00FC beim Start immer anzeigen. Wartezeit (sec):",
     kRowLeft, 570, 4320, kRowHeight, Style::None, kPage, 0},
    {L"Text1", Kind::TextBox, 1, L"30", kDelayLeft, 540, kDelayWidth, kDelayHeight, Style::None, kPage, 0},
    {L"Chk", Kind::CheckBox, 3, L"Netzwerkoptionen ins Men\u00FC mit aufnehmen",
     kRowLeft, 990, kRowWidth, kRowHeight, Style::None, kPage, 0},
    {L"Chk", Kind::CheckBox, 4, L"Warnung \"Abgesicherter Modus\" aktivieren",
     kRowLeft, 1410, kRowWidth, kRowHeight, Style::None, kPage, 0},
    {L"Label1", Kind::Label, -1, L"Standardstartart festlegen: ", kRowLeft, 1920, 2280, kRowHeight,
     Style::None, kPage, 0},
    {L"StartArtListe", Kind::ComboBox, -1, L"", 2400, 1860, 2535, 315, Style::DropDownList, kPage, 0},
    {L"Chk", Kind::CheckBox, 2, L"", kRowLeft, 2400, 1000, kRowHeight, Style::Hidden, kPage, 0},

    // Page 2: start
    {L"Chk", Kind::CheckBox, 5, L"Immer im abgesicherten Modus starten",
     kRowLeft, 150, kRowWidth, kRowHeight, Style::None, kPage, 1},
    {L"Chk", Kind::CheckBox, 6, L"Nach dem Systemstart sofort grafische Oberfl\u00E4che laden",
     kRowLeft, 510, kRowWidth, kRowHeight, Style::None, kPage, 1},
    {L"Chk", Kind::CheckBox, 7, L"Vorherige MS-DOS-Version beim Start anbieten",
     kRowLeft, 870, kRowWidth, kRowHeight, Style::None, kPage, 1},
    {L"Chk", Kind::CheckBox, 8, L"Windows 95 immer als Standard-Betriebssystem laden",
     kRowLeft, 1230, kRowWidth, kRowHeight, Style::None, kPage, 1},
    {L"Frame1", Kind::Frame, -1, L"", kRowLeft, 1650, kRowWidth, 30, Style::None, kPage, 1},
    {L"Chk", Kind::CheckBox, 13,
     L"Nach dem Beenden von Windows 95 soll das DOS-Prompt erscheinen. (Aus technischen Gr\u00FCnden "
     L"deaktiviert diese Option den Punkt  \"Nach dem Systemstart sofort grafische Oberfl\u00E4che laden\")",
     kRowLeft, 1830, kRowWidth, 840, Style::MultiLine, kPage, 1},

    // Page 3: double buffering
    {L"Option1", Kind::OptionButton, 0, L"Keine doppelte Pufferung f\u00FCr SmartDrive",
     kRowLeft, 300, kRowWidth, kRowHeight, Style::None, kPage, 2},
    {L"Option1", Kind::OptionButton, 1, L"Doppelte Pufferung nur bei Bedarf",
     kRowLeft, 720, kRowWidth, kRowHeight, Style::None, kPage, 2},
    {L"Option1", Kind::OptionButton, 2, L"Doppelte Pufferung erzwingen",
     kRowLeft, 1140, kRowWidth, kRowHeight, Style::None, kPage, 2},

    // Page 4: compression drivers
    {L"Chk", Kind::CheckBox, 9, L"DoubleSpace-Treiber bei Bedarf automatisch laden",
     kRowLeft, 150, kRowWidth, kRowHeight, Style::None, kPage, 3},
    {L"Chk", Kind::CheckBox, 10, L"DriveSpace-Treiber bei Bedarf automatisch laden",
     kRowLeft, 510, kRowWidth, kRowHeight, Style::None, kPage, 3},
    {L"Chk", Kind::CheckBox, 11,
     L"Der DoubleSpace- bzw. DriveSpace-Treiber sowie der Kommandointerpreter d\u00FCrfen an das obere "
     L"Ende des konventionellen Speichers geladen werden. (Nur dann deaktivieren, wenn Probleme mit "
     L"bestimmten Netzwerk- Treibern auftreten)",
     kRowLeft, 870, kRowWidth, 1080, Style::MultiLine, kPage, 3},

    // Page 5: logos
    {L"Chk", Kind::CheckBox, 12, L"Start- und Ende-Logos darstellen",
     kRowLeft, 150, kRowWidth, kRowHeight, Style::None, kPage, 4},
    {L"Logo", Kind::Image, 0, L"", kRowLeft, kLogoTop, kLogoWidth, kLogoHeight, Style::None, kPage, 4},
    {L"Logo", Kind::Image, 1, L"", 1770, kLogoTop, kLogoWidth, kLogoHeight, Style::None, kPage, 4},
    {L"Logo", Kind::Image, 2, L"", 3420, kLogoTop, kLogoWidth, kLogoHeight, Style::None, kPage, 4},
    {L"Logo", Kind::Image, 3, L"", kRowLeft, kLogoTop, kLogoWidth, kLogoHeight, Style::Hidden, kPage, 4},
    {L"Logo", Kind::Image, 4, L"", 1770, kLogoTop, kLogoWidth, kLogoHeight, Style::Hidden, kPage, 4},
    {L"Label2", Kind::Label, 0, L"Das System startet", kRowLeft, kLogoLabelTop, kLogoWidth, 900,
     Style::AlignCenter, kPage, 4},
    {L"Label2", Kind::Label, 1, L"Das System kommt herunter", 1770, kLogoLabelTop, kLogoWidth, 900,
     Style::AlignCenter, kPage, 4},
    {L"Label2", Kind::Label, 2, L"Der Computer kann abgeschaltet werden", 3420, kLogoLabelTop, kLogoWidth, 900,
     Style::AlignCenter, kPage, 4},

    {L"Pbar", Kind::ProgressBar, -1, L"", 60, kButtonTop + 68, 1320, 240},
    {L"Command1", Kind::Button, 2, L"&Abbrechen", 1500, kButtonTop, kButtonWidth, kButtonHeight},
    {L"Command1", Kind::Button, 1, L"&Standardwerte", 2820, kButtonTop, kButtonWidth, kButtonHeight},
    {L"Command1", Kind::Button, 0, L"&OK", 4140, kButtonTop, kButtonWidth, kButtonHeight},
};

const platform::FormLayout kLayout{kWindowCaption, 5415, 4095,
                               platform::FormStyle::FixedSingle | platform::FormStyle::CenterScreen, kControls};

}  // namespace

const platform::FormLayout& MainFormLayout() { return kLayout; }

}  // namespace vortel
