#pragma once
// The user texts of Sondrak.
#include <cstddef>
#include <string>

namespace sondrak {

inline constexpr wchar_t kTitle[] = L"Sondrak 98-B";
inline constexpr wchar_t kAboutYears[] = L"1996 - 1998";

// The headers of the two folder columns.
inline constexpr wchar_t kFirstCaption[] = L"Erster Ordner";
inline constexpr wchar_t kSecondCaption[] = L"Zweiter Ordner";

// Why a drop on the list is refused.
inline constexpr wchar_t kDropOneFolderOnly[] = L"Bitte jeweils nur ein einzelnes Verzeichnis in die Liste ziehen!";
inline constexpr wchar_t kDropFoldersOnly[] = L"Bitte nur Verzeichnisse (keine Einzeldateien) in die Liste ziehen!";
inline constexpr wchar_t kDropBadName[] =
    L"Dieser Verzeichnisname enth\u00E4lt ung\u00FCltige Zeichen - bitte korrigieren!";

// The tool tips.
inline constexpr wchar_t kTipList[] = L"Die zu vergleichenden Verzeichnisse in die linke und rechte Spalte ziehen.";
inline constexpr wchar_t kTipSync[] = L"F\u00FChrt den Datenabgleich abh\u00E4ngig von der Relationsliste durch.";
inline constexpr wchar_t kTipCompare[] = L"Startet den Vergleich der Dateien in den beiden Verzeichnissen.";
inline constexpr wchar_t kTipEnd[] = L"Beendet das Programm.";
inline constexpr wchar_t kTipHelp[] = L"Gibt Zusatzinfos \u00FCber das Programm";
inline constexpr wchar_t kTipBar[] = L"Zeigt den aktuellen Verarbeitungsstand an.";
inline constexpr wchar_t kTipCount[] = L"Anzahl der Dateien in der Liste.";
inline constexpr wchar_t kTipStatus[] = L"Programmstatus und Hinweise f\u00FCr den Anwender.";
inline constexpr wchar_t kTipToolTips[] = L"Schaltet die Tooltips ein oder aus";
inline constexpr wchar_t kTipBinary[] = L"W\u00E4hlt den bin\u00E4ren Vergleichsmodus";
inline constexpr wchar_t kTipDate[] = L"W\u00E4hlt den versionsbezogenen Vergleichsmodus";

struct CompareResult;

// The message shown after a run, lines separated by CR, ending with the clipboard question.
std::wstring SummaryText(const CompareResult& result);
// Panel 1 of the status bar: "17 Dateien", "1 Datei", "0 Dateien".
std::wstring FileCountText(std::size_t rows);
// The synchronisation's failure box: the step that failed, then the question.
std::wstring CopyFailureDetail(const std::wstring& source, const std::wstring& target);
std::wstring DeleteFailureDetail(const std::wstring& path);
// The cause when a file is no longer as the comparison read it.
std::wstring ChangedSinceComparisonCause(const std::wstring& path);
// The failure box's text, the cause after it.
std::wstring SyncFailureMessage(const std::wstring& detail, const std::wstring& cause);
std::wstring SpeedToolTip();
std::wstring AboutText();

}  // namespace sondrak
