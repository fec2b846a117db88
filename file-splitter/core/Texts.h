#pragma once
// The splitter's own texts: the window title and every message it shows. Lines inside a
// message are separated by CR alone.
#include <string>

namespace trenzo {

inline constexpr wchar_t kTitle[] = L"Trenzo f\u00FCr Windows 95";
inline constexpr const wchar_t* kAboutText =
    L"Transport gro\u00DFer Dateien auf Floppy und anderen Wechseldatentr\u00E4gern leicht gemacht ...";
inline constexpr wchar_t kAboutYears[] = L"1996, 1997";

inline constexpr const wchar_t* kWrongStart =
    L"Sie haben Trenzo f\u00FCr Windows 95 falsch\rgestartet.\r\r"
    L"Klicken Sie mit der rechten Maustaste auf\rdie zu sichernde Datei und w\u00E4hlen Sie aus\r"
    L"deren Kontextmen\u00FC den Eintrag 'Senden an'.\r\r"
    L"Im n\u00E4chsten Men\u00FC klicken Sie dann auf den\rPunkt 'Trenzo f\u00FCr Windows 95'.";
inline constexpr const wchar_t* kOneFileOnly = L"Sie k\u00F6nnen jeweils nur eine Datei sichern lassen!";
inline constexpr const wchar_t* kNoUnc = L"UNC-Namen werden nicht unterst\u00FCtzt!";

inline constexpr const wchar_t* kNoSpace =
    L"Auf dieser Diskette ist kein ausreichender Platz mehr!\r"
    L"Bitte legen Sie eine andere Diskette ein und klicken Sie auf OK.";
inline constexpr const wchar_t* kNextDisk = L"Bitte die n\u00E4chste Diskette einlegen und auf OK klicken.";
inline constexpr const wchar_t* kCancelQuestion = L"Kopiervorgang wirklich abbrechen?";
inline constexpr const wchar_t* kDiskProblem = L"Problem beim Zugriff auf die Diskette,\rbitte \u00FCberpr\u00FCfen.";
inline constexpr const wchar_t* kRestoreFailed =
    L"Das Restore-Modul konnte nicht auf die aktuelle Diskette kopiert werden.\r"
    L"Bitte legen Sie eine andere Diskette ein und klicken Sie auf OK.";
inline constexpr const wchar_t* kFinished = L"Die Kopie ist fertig!";

// Our own messages where the old program failed silently or destroyed data.
inline constexpr const wchar_t* kDiskHoldsPiece =
    L"Auf dieser Diskette liegt bereits ein Teil dieser Sicherung!\r"
    L"Bitte legen Sie eine andere Diskette ein und klicken Sie auf OK.";
inline constexpr const wchar_t* kAutorunFailed =
    L"Die Datei autorun.inf konnte nicht auf die Diskette geschrieben werden.\r"
    L"Die Diskette startet die Wiederherstellung daher nicht von selbst.";
inline constexpr const wchar_t* kFormatOnlyRemovable =
    L"Die Formatierung ist nur auf Wechseldatentr\u00E4gern m\u00F6glich.\r"
    L"Bitte w\u00E4hlen Sie ein anderes Laufwerk oder schalten Sie die Formatierung aus.";
inline constexpr const wchar_t* kSourceOnTarget =
    L"Die zu sichernde Datei liegt auf dem Ziellaufwerk.\rBitte w\u00E4hlen Sie ein anderes Laufwerk.";

std::wstring ReadError(const std::wstring& path);
std::wstring NoReadableFile(const std::wstring& path);
std::wstring EstimateCaption(const std::wstring& fileName, long long disks);

}  // namespace trenzo
