#pragma once
#include "FormLayout.h"

namespace vortel {

const platform::FormLayout& MainFormLayout();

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

}  // namespace vortel
