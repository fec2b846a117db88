#pragma once
// The texts of the scanning desk: the two builds' titles, then what both share.

namespace dubrin {

inline constexpr wchar_t kTitle98[] = L"Dubrin 1.2 f\u00FCr Windows 98";
inline constexpr wchar_t kTitle95[] = L"Dubrin f\u00FCr Windows";
inline constexpr wchar_t kAboutTitle95[] = L"Dubrin f\u00FCr Windows 95";

inline constexpr wchar_t kWorkFileName[] = L"tmp.tif";
inline constexpr wchar_t kThumbnailCaption[] = L"Seite #";
inline constexpr wchar_t kFrameTitlePrefix[] = L"Aktuelle Seite: ";
inline constexpr wchar_t kNoPrinter[] = L"Auf dem System ist kein Fax/Drucker installiert!";
inline constexpr wchar_t kRescanTitleSuffix[] = L" / Seite erneut einscannen";
// Lines joined by CR alone, as the box shows them.
inline constexpr wchar_t kRescanNotice[] =
    L"Wichtiger Hinweis:\r\r"
    L"Es hat sich gezeigt, da\u00DF diese Funktion von dem verwendeten OCX leider\r"
    L"nicht immer korrekt ausgef\u00FChrt wird. Oftmals wird die erneut eingescannte\r"
    L"Seite nicht an der aktuellen Stelle eingef\u00FCgt, sondern f\u00E4lschlicherweise\r"
    L"auf der ersten Seite.\r\r"
    L"(Diese Meldung wird nicht wiederholt)";
inline constexpr wchar_t kAboutText[] = L"... macht aus Scanner und Modem ein komfortables Fax-Ger\u00E4t!";
inline constexpr wchar_t kAboutYears98[] = L"1996 - 1998";
inline constexpr wchar_t kAboutYears95[] = L"1996 - '98";
// "1 Seite", "2 Seiten"; "Zoom (66%):".
inline constexpr wchar_t kCountAfter[] = L" Seite";
inline constexpr wchar_t kCountPluralEnding[] = L"n";
inline constexpr wchar_t kZoomLabelBefore[] = L"Zoom (";
inline constexpr wchar_t kZoomLabelAfter[] = L"%):";

// Our own reports of a failing imaging step; the pages stay as they were.
inline constexpr wchar_t kScanFailed[] = L"Die Seite konnte nicht eingescannt werden.";
inline constexpr wchar_t kDeleteFailed[] = L"Die Seite konnte nicht gel\u00F6scht werden.";
inline constexpr wchar_t kZoomFailed[] = L"Die Seite kann nicht angezeigt werden.";
inline constexpr wchar_t kFaxFailed[] = L"Die Seiten konnten nicht gefaxt werden.";
inline constexpr wchar_t kNoPagesToFax[] = L"Es sind noch keine Seiten eingescannt.";
inline constexpr wchar_t kFaxPrinterMissing[] = L"Der Drucker \"Microsoft Fax\" ist nicht installiert.";
inline constexpr wchar_t kChosenPrinterMissing[] = L"Der gew\u00E4hlte Drucker ist nicht mehr installiert.";

// Keys of the stored settings (Windows 98 build).
inline constexpr wchar_t kKeySetupOpt[] = L"SetupOpt";
inline constexpr wchar_t kKeyFormatOpt[] = L"FormatOpt";
inline constexpr wchar_t kKeyPrinterName[] = L"PrinterName";
inline constexpr wchar_t kKeyUnableToRescan[] = L"UnableToRescan";

}  // namespace dubrin
