#include "context-menu-editor/core/Texts.h"

namespace ruvon {

const wchar_t* const kNoHotkey =
    L"Der neue Men\u00FCeintrag enth\u00E4lt keine Hotkey-Markierung \u00BB&\u00AB.\r"
    L"Sollen die aktuellen Eintragungen trotzdem \u00FCbernommen werden?";
const wchar_t* const kNoPlaceholder =
    L"Der neue Men\u00FCeintrag enth\u00E4lt keinen Parameterplatzhalter \u00BB%1\u00AB.\r"
    L"Sollen die aktuellen Eintragungen trotzdem \u00FCbernommen werden?";
const wchar_t* const kBackslashInEntry =
    L"Der Name im Kontextmen\u00FC darf keinen umgekehrten Schr\u00E4gstrich \u00BB\\\u00AB enthalten.";
const wchar_t* const kNotShortName = L"INF-Dateien d\u00FCrfen nur kurze Dateinamen tragen - bitte \u00E4ndern.";
const wchar_t* const kInfNotCreatable =
    L"In diesem Verzeichnis kann die INF-Datei nicht geschrieben werden - bitte ein anderes w\u00E4hlen.\r";
const wchar_t* const kWrapperQuestion =
    L"Sie sind dabei eine Kontextmen\u00FC-Erweiterung f\u00FCr beliebige Dateien\r"
    L"zu erstellen. Wenn auf dem Zielsystem die Startleiste von\r"
    L"Microsoft Office benutzt wird, kann es bei diesem Programm ggf.\r"
    L"zu Fehlfunktionen kommen. Um dies zu umgehen, kann gleich \u00FCber\r"
    L"das zu erstellende INF-Skript ein Workaround installiert werden.\r"
    L"\r"
    L"W\u00E4hlen Sie 'Ja', wenn Sie diese Zusatzfunktion w\u00FCnschen, w\u00E4hlen\r"
    L"Sie 'Nein', wenn die Men\u00FCerweiterung wie \u00FCblich aufgebaut werden\r"
    L"soll.";
const wchar_t* const kCompanionMissing =
    L"Die Datei \u00BBQuenzil.exe\u00AB fehlt im Programmverzeichnis.\rDas INF-Skript wurde nicht erstellt.";
const wchar_t* const kCompanionNotCopied =
    L"Die Datei \u00BBQuenzil.exe\u00AB konnte nicht in das Verzeichnis des INF-Skripts kopiert werden.\r"
    L"Das INF-Skript wurde nicht erstellt.";
const wchar_t* const kInfNotWritten = L"Das INF-Skript konnte nicht geschrieben werden.\r";

}  // namespace ruvon
