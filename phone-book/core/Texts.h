#pragma once
// The user texts of the phone book.
#include "toolbox/core/AboutText.h"

#include <string>

namespace wendal {

inline constexpr wchar_t kTitle[] = L"Wendal";
inline constexpr toolbox::ProgramAbout kAbout{kTitle, L"DIE Wahlhilfe f\u00FCr Windows 95/NT", L"1996, 1997"};

// The names of the four cards until the user renames them.
inline constexpr wchar_t kCardOffice1[] = L"Büro 1";
inline constexpr wchar_t kCardOffice2[] = L"Büro 2";
inline constexpr wchar_t kCardPrivate1[] = L"Privat 1";
inline constexpr wchar_t kCardPrivate2[] = L"Privat 2";

inline constexpr wchar_t kNewDataFile[] =
    L"Es wurde eine neue Telefon- und Einstellungendatei angelegt.\r"
    L"Sie sollten daher die Programmeinstellungen jetzt überprüfen!";
inline constexpr wchar_t kRestoredFromBackup[] =
    L"Die Telefon- und Einstellungendatei WENDAL.DAT fehlte\r"
    L"und wurde aus ihrer Sicherungskopie wiederhergestellt.\r"
    L"Die zuletzt vorgenommenen Änderungen fehlen darin möglicherweise.";
inline constexpr wchar_t kIncompatible[] =
    L"Die Telefonliste ist nicht kompatibel und\rkann daher nicht eingelesen werden.\r\r"
    L"Das Programm wird abgebrochen";
inline constexpr wchar_t kDeleteTitle[] = L"Eintrag löschen";

inline constexpr wchar_t kStatusListe[] = L"Doppelklick für Anwahl oder rechte Maustaste für Menü";
inline constexpr wchar_t kStatusOptions[] = L"Bitte gewünschte Änderungen vornehmen";
// The font preview's filler lines: "Beispiel-Eintrag # 3".
inline constexpr wchar_t kSampleEntryBefore[] = L"Beispiel-Eintrag # ";

// "Soll der folgende Eintrag wirklich gelöscht werden?" with the entry's name and number.
std::wstring DeleteQuestion(const std::wstring& name, const std::wstring& number);
std::wstring PortMissing(int comPort);

// cause: why the file could not be read (one line).
inline std::wstring UnreadableMessage(const std::wstring& cause) {
    return L"Die Telefonliste kann nicht gelesen werden.\r" + cause + L"\r\rDas Programm wird abgebrochen";
}
// cause: why "WENDAL.DAT" could not be made again from its backup (one line).
inline std::wstring NotRestoredMessage(const std::wstring& cause) {
    return L"Die Telefon- und Einstellungendatei WENDAL.DAT fehlt\r"
           L"und konnte nicht aus ihrer Sicherungskopie wiederhergestellt werden.\r" +
           cause + L"\r\rDas Programm wird abgebrochen";
}
// cause: why the save failed, in the system's words (one line); then which earlier files are
// still there as they were.
std::wstring SaveFailedMessage(const std::wstring& cause, bool dataFileKept, bool backupFileKept);

}  // namespace wendal
