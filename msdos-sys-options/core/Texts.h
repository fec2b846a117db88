#pragma once
// The program's own captions and messages.
#include "toolbox/core/SaveTogether.h"

#include <string>
#include <vector>

namespace vortel {

inline constexpr wchar_t kTitle[] = L"Vortel";
inline constexpr const wchar_t* kWindowCaption = L"Vortel für Windows 95";
// What a logo picture shows when its file is missing.
inline constexpr wchar_t kStandInLogoText[] = L"Windows 95";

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

inline const std::wstring kMissingOnDriveC = L"Konnte die Datei MSDOS.SYS auf Laufwerk C: nicht finden!";

inline std::wstring MissingOnHostDrive(wchar_t letter) {
    return L"Konnte die Datei MSDOS.SYS auf Host-Laufwerk " + std::wstring(1, letter) + L": nicht finden!";
}

inline std::wstring NoTextFile(const std::wstring& path) {
    return L"Die Datei " + path + L" ist keine Textdatei (vermutlich ein DOS-Systemkern) und wird nicht bearbeitet.";
}

inline std::wstring Unreadable(const std::wstring& path) {
    return L"Die Datei " + path + L" konnte nicht gelesen werden!";
}

// The fatal exit's box: the message, a blank line and the closing sentence, lines by CR LF.
inline std::wstring FatalText(const std::wstring& message) {
    return message + L"\r\n\r\nDas Programm wird daher beendet.";
}

// A save refused: the file and why (the system's cause, or why the program leaves it alone).
inline std::wstring SaveFailed(const std::wstring& path, const std::wstring& cause) {
    return L"Die Datei " + path + L" konnte nicht gespeichert werden; sie ist unverändert geblieben. " + cause +
           L"\r\n\r\nDas Speichern wurde abgebrochen.";
}

// The record of a save's replacements cannot be written: its name is taken by another file.
inline std::wstring PlanNameTaken(const std::wstring& path) {
    return L"Die Datei " + path +
           L" gibt es schon. Beim Speichern wird unter diesem Namen festgehalten, welche Dateien ersetzt "
           L"werden; bitte benennen Sie die Datei um oder l\u00F6schen Sie sie." +
           L"\r\n\r\nDas Speichern wurde abgebrochen; die Dateien sind unver\u00E4ndert geblieben.";
}

// ... or cannot be written for another cause.
inline std::wstring PlanNotWritten(const std::wstring& path, const std::wstring& cause) {
    return L"Die Datei " + path + L" konnte nicht angelegt werden. " + cause +
           L"\r\n\r\nDas Speichern wurde abgebrochen; die Dateien sind unver\u00E4ndert geblieben.";
}

// A save stopped between its replacements (a crash, a power cut), mended at the next start.
inline const std::wstring kStoppedSaveFinished =
    L"Das letzte Speichern wurde unterbrochen und ist jetzt zu Ende gebracht: MSDOS.SYS und die "
    L"Startdateien sind auf dem neuen Stand.";
inline const std::wstring kStoppedSavePutBack =
    L"Das letzte Speichern wurde unterbrochen. MSDOS.SYS und die Startdateien sind wieder so, wie sie "
    L"davor waren.";

inline std::wstring StoppedSaveNotMended(const std::wstring& path, const std::wstring& cause) {
    return L"Das letzte Speichern wurde unterbrochen und konnte nicht zu Ende gebracht werden: Die Datei " + path +
           L" l\u00E4sst sich nicht ersetzen. " + cause +
           L"\r\n\r\nBitte pr\u00FCfen Sie MSDOS.SYS, C:\\autoexec.bat und C:\\WINZuzzo.BAT.";
}

// The record of a stopped save left alone: it is not whole, or it names other files than the
// program's; and a file changed after the stop, named with where its earlier and new contents lie.
std::wstring StoppedSaveRecordDamaged(const std::wstring& record);
std::wstring StoppedSaveRecordForeign(const std::wstring& record);
std::wstring StoppedSaveFileChanged(const std::wstring& path, const toolbox::ContentPlace& earlier,
                                    const toolbox::ContentPlace& fresh, const std::wstring& record);

// A save that failed after some files were changed and could not put all of them back.
inline std::wstring PartlySaved(const std::wstring& path, const std::wstring& cause,
                                const std::vector<std::wstring>& changed) {
    std::wstring list;
    for (const std::wstring& file : changed) list += (list.empty() ? L"" : L", ") + file;
    return L"Die Datei " + path + L" konnte nicht gespeichert werden; sie ist unverändert geblieben. " + cause +
           L"\r\n\r\nSchon neu geschrieben oder gelöscht und nicht wiederhergestellt: " + list + L"." +
           L"\r\n\r\nDas Speichern ist unvollständig; bitte prüfen Sie diese Dateien.";
}

}  // namespace vortel
