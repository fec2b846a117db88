#pragma once
// The user texts of Kondra98.
#include "toolbox/core/AboutText.h"

#include <string>

namespace kondra {

inline constexpr wchar_t kTitle[] = L"Kondra98";
inline constexpr toolbox::ProgramAbout kAbout{kTitle, L"Kondra98 - den aktuellen Speicherstand immer im Blick.",
                                              L"1996 - 1998", toolbox::AboutForm::Web};

inline constexpr wchar_t kAlreadyRunningAfter[] =
    L" wird bereits ausgef\u00FChrt. Benutzen Sie das Kontextmen\u00FC, um die Optionen zu \u00E4ndern.";

// The drive's tooltip: "Rest auf C: 1,5 GB (15%)".
inline constexpr wchar_t kFreeSpaceTipBefore[] = L"Rest auf ";

// The options' page tooltips and the sliders' values.
inline constexpr wchar_t kTipDrives[] = L"Welche Laufwerke sollen \u00FCberwacht werden?";
inline constexpr wchar_t kTipInterval[] = L"In welchen Zeitabst\u00E4nden soll gepr\u00FCft werden?";
inline constexpr wchar_t kTipLimit[] = L"Ab wieviel Restspeicher soll es Alarm geben?";
inline constexpr wchar_t kTipAutostart[] = L"Soll das Tool beim Systemstart autom. starten?";
inline constexpr wchar_t kSecondsAfter[] = L" Sekunden";
inline constexpr wchar_t kMegabytesAfter[] = L" Mbyte";

std::wstring ReadErrorTip(wchar_t letter);

}  // namespace kondra
