#include "ExportScript.h"

#include "InfScript.h"
#include "MsgBoxCodes.h"
#include "QuoteTidying.h"
#include "ShortName.h"
#include "TextCase.h"
#include "TypeList.h"

namespace ruvon {

namespace texts {
const wchar_t* const kNoHotkey =
    L"Der neue Men\u00FCeintrag enth\u00E4lt keine Hotkey-Markierung \u00BB&\u00AB.\r"
    L"Sollen die aktuellen Eintragungen trotzdem \u00FCbernommen werden?";
const wchar_t* const kNoPlaceholder =
    L"Der neue Men\u00FCeintrag enth\u00E4lt keinen Parameterplatzhalter \u00BB%1\u00AB.\r"
    L"Sollen die aktuellen Eintragungen trotzdem \u00FCbernommen werden?";
const wchar_t* const kBackslashInEntry =
    L"Der Name im Kontextmen\u00FC darf keinen umgekehrten Schr\u00E4gstrich \u00BB\\\u00AB enthalten.";
const wchar_t* const kNotShortName = L"INF-Dateien d\u00FCrfen nur kurze Dateinamen tragen - bitte \u00E4ndern.";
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
const wchar_t* const kInfNotWritten = L"Das INF-Skript konnte nicht geschrieben werden.";
}  // namespace texts

namespace {

constexpr int kQuestion = platform::vbYesNo | platform::vbQuestion | platform::vbDefaultButton2;
constexpr int kError = platform::vbOKOnly | platform::vbCritical;

std::wstring ObjectOf(const ExportInput& input) {
    switch (input.choice) {
    case ObjectChoice::Drives: return L"DRIVE";
    case ObjectChoice::Folders: return L"FOLDER";
    case ObjectChoice::FileType: break;
    }
    return TypeOfItem(input.typeItem);
}

}  // namespace

ExportOutcome ExportScript(const ExportInput& input, ExportSurface& surface) {
    // A backslash would split the verb's registry key in two.
    if (input.entryText.find(L'\\') != std::wstring::npos) {
        surface.MsgBox(texts::kBackslashInEntry, kError);
        return ExportOutcome::Stopped;
    }
    if (input.entryText.find(L'&') == std::wstring::npos && surface.MsgBox(texts::kNoHotkey, kQuestion) != platform::vbYes)
        return ExportOutcome::Stopped;

    std::wstring command = TrimBlanks(input.command);
    if (command.find(kPlaceholder) == std::wstring::npos) {
        if (surface.MsgBox(texts::kNoPlaceholder, kQuestion) != platform::vbYes) return ExportOutcome::Stopped;
    } else {
        command = TidyQuotes(command);
        surface.ShowCommand(command);
    }

    std::wstring path;
    ExportSurface::NameProbe probe;
    for (;;) {
        const std::optional<std::wstring> chosen = surface.ChooseInfFile();
        if (!chosen) return ExportOutcome::Stopped;
        path = *chosen;
        probe = surface.ProbeName(path);
        if (IsShortInfName(probe.shortPath, probe.listedName)) break;
        surface.MsgBox(texts::kNotShortName, kError);
    }

    InfScript script;
    script.entryText = input.entryText;
    script.command = command;
    script.object = ObjectOf(input);
    script.infName = toolbox::ToUpper(probe.listedName);
    script.wrapper = script.object == L"*" && surface.MsgBox(texts::kWrapperQuestion, platform::vbYesNo) == platform::vbYes;
    script.timeTag = MakeTimeTag(surface.Now());

    if (script.wrapper) {
        if (!surface.HasCompanion()) {
            surface.MsgBox(texts::kCompanionMissing, kError);
            return ExportOutcome::Failed;
        }
        if (!surface.CopyCompanion(ShortFolderOf(probe.shortPath, script.infName))) {
            surface.MsgBox(texts::kCompanionNotCopied, kError);
            return ExportOutcome::Failed;
        }
    }
    if (!surface.WriteFile(path, InfFileBytes(script))) {
        surface.MsgBox(std::wstring(texts::kInfNotWritten) + L"\r" + path, kError);
        return ExportOutcome::Failed;
    }
    return ExportOutcome::Written;
}

}  // namespace ruvon
