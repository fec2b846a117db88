#pragma once
#include "platform/forms/FormLayout.h"

namespace vortel {

const platform::FormLayout& MainFormLayout();

// The tool tips of the five tabs.
inline constexpr const wchar_t* kTabTips[] = {
    L"Wie soll das Boot-Men\u00FC dargestellt werden?",   L"Auf welche Weise soll Windows gestartet werden?",
    L"Soll SmartDrive mit doppelter Pufferung arbeiten?", L"Welche Datenkomprimierer sollen eingesetzt werden?",
    L"Sollen Start- und Ende-Logos angezeigt werden?",
};

// The start choices of StartArtListe; the option's value is the list position + 1.
inline constexpr const wchar_t* kStartArten[] = {
    L"Standard",
    L"Protokolliert \\BOOTLOG.TXT",
    L"Abgesichert",
    L"Abgesichert mit Netz",
    L"Einzelbest\u00E4tigung",
    L"Nur Eingabeaufforderung",
    L"Abgesichert mit Eingabeaufforderung",
    L"Voriges Betriebssystem",
};

// Indices of the control arrays.
inline constexpr int kOk = 0, kDefaults = 1, kCancel = 2;
// The check boxes Chk carry the index of the option they show (OptionIndex), and one more:
inline constexpr int kZuzzoBox = 13;  // the start-batch box: no option of MSDOS.SYS

}  // namespace vortel
