#pragma once
// The platform's own user texts: the causes of failed file operations, the imaging controls'
// errors, the input box's buttons and the runtime's error box. Texts composed of parts are built
// in Texts.cpp.

#include <string>

namespace platform {

// Why a file operation failed.
inline constexpr wchar_t kCauseUnknown[] = L"Die Ursache ist nicht bekannt.";
inline constexpr wchar_t kCauseDiskFull[] = L"Der Datentr\u00E4ger ist voll.";
inline constexpr wchar_t kCauseDiskWriteProtected[] = L"Der Datentr\u00E4ger ist schreibgesch\u00FCtzt.";
inline constexpr wchar_t kCauseFileReadOnly[] = L"Die Datei ist schreibgesch\u00FCtzt.";
inline constexpr wchar_t kCauseFileHeld[] = L"Die Datei wird von einem anderen Programm benutzt.";
inline constexpr wchar_t kCauseNoFolder[] = L"Der Ordner existiert nicht.";
inline constexpr wchar_t kCauseNoFile[] = L"Die Datei existiert nicht.";
inline constexpr wchar_t kCauseFolder[] = L"Unter diesem Namen gibt es einen Ordner.";
inline constexpr wchar_t kCauseAccessDenied[] = L"Der Zugriff wurde verweigert.";
// "Fehler 1234." where the system has no text for a code.
std::wstring ErrorNumberText(unsigned long code);

// The imaging controls.
inline constexpr wchar_t kBadPageNumber[] = L"Ung\u00FCltige Seitennummer.";
inline constexpr wchar_t kBadZoom[] = L"Ung\u00FCltiger Zoomfaktor.";
inline constexpr wchar_t kNoFileLoaded[] = L"Es ist keine Datei geladen.";
inline constexpr wchar_t kEmptyPage[] = L"Die Seite ist leer.";
inline constexpr wchar_t kImagingFailed[] = L"Fehler in der Bildverarbeitung";
inline constexpr wchar_t kThumbnailCaption[] = L"Seite #";
inline constexpr wchar_t kNoTwain[] = L"Es ist keine TWAIN-Unterst\u00FCtzung installiert.";
inline constexpr wchar_t kTwainManagerFailed[] = L"Der TWAIN-Quellenmanager kann nicht ge\u00F6ffnet werden.";
inline constexpr wchar_t kNoScanner[] = L"Es ist kein Scanner installiert.";
inline constexpr wchar_t kScannerOpenFailed[] = L"Der Scanner kann nicht ge\u00F6ffnet werden.";
inline constexpr wchar_t kScanBusy[] = L"Es l\u00E4uft bereits ein Scan.";
inline constexpr wchar_t kNoImageFile[] = L"Es ist keine Bilddatei angegeben.";
inline constexpr wchar_t kScannerStartFailed[] = L"Der Scanner kann nicht gestartet werden.";
inline constexpr wchar_t kScannerChoiceFailed[] = L"Die Scannerauswahl ist fehlgeschlagen.";
inline constexpr wchar_t kNoScannerSettings[] = L"Der Scanner bietet keine eigenen Bildeinstellungen.";
inline constexpr wchar_t kTransferFailed[] = L"Die Bild\u00FCbertragung vom Scanner ist fehlgeschlagen.";
inline constexpr wchar_t kUnknownImageFormat[] = L"Das gescannte Bild hat ein unbekanntes Format.";
inline constexpr wchar_t kPrintDialogFailed[] = L"Der Druckdialog kann nicht ge\u00F6ffnet werden.";
inline constexpr wchar_t kNoPrinter[] = L"Es ist kein Drucker eingerichtet.";
inline constexpr wchar_t kPrintCancelled[] = L"Der Druck wurde abgebrochen.";
// "<what> (TWAIN-Fehlercode n)", "<what> (Systemfehler n)".
std::wstring TwainFailureText(const std::wstring& what, unsigned condition);
std::wstring PrintFailureText(const std::wstring& what, unsigned long error);
// The file named in quotes: not found, without pages, not to be read or written (the cause
// follows after a colon where there is one), the printer that cannot be opened.
std::wstring FileNotFoundText(const std::wstring& path);
std::wstring FileWithoutPagesText(const std::wstring& path);
std::wstring CannotReadText(const std::wstring& path, const std::wstring& cause);
std::wstring CannotWriteText(const std::wstring& path, const std::wstring& cause);
std::wstring PrinterOpenFailedText(const std::wstring& device);

// The buttons of the input box.
inline constexpr wchar_t kInputBoxOk[] = L"OK";
inline constexpr wchar_t kInputBoxCancel[] = L"Abbrechen";

// The runtime's box for a failure no handler caught.
inline constexpr wchar_t kRuntimeErrorPrefix[] = L"Laufzeitfehler: ";

}  // namespace platform
