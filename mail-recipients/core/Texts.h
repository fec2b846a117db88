#pragma once
// The title and the messages of Brevix; lines within a message are separated by CR alone.
#include <string>

namespace brevix {

inline constexpr wchar_t kTitle[] = L"Brevix";
inline constexpr const wchar_t* kAboutDescription = L"EIN Adre\u00DFbuch f\u00FCr ALLE E-Mail Clients";
inline constexpr const wchar_t* kAboutYears = L"1996, 1997";

inline const std::wstring kHelpCaption = std::wstring(L"Anleitung zum ") + kTitle;
inline constexpr const wchar_t* kHelpFrameCaption = L"Hilfe";
inline std::wstring HelpFileMissingText(const std::wstring& file) {
    return L"Die Hilfedatei \"" + file + L"\" wurde nicht gefunden.";
}

inline constexpr const wchar_t* kWindowNotFoundMessage =
    L"Der eingestellte Mail Client wurde nicht gefunden.\rHaben Sie die betreffende Applikation gestartet?";
inline constexpr const wchar_t* kScriptErrorMessage =
    L"Das Skript enth\u00E4lt einen Fehler - bitte \u00FCberpr\u00FCfen.\r"
    L"Eine Kommandoliste ist am Ende des Hilfetextes zu finden.";
inline constexpr const wchar_t* kDeleteRecipientsQuestion = L"Wirklich alle ausgew\u00E4hlten Adressen l\u00F6schen?";
inline constexpr const wchar_t* kDeleteClientQuestion = L"Wirklich diese Client-Definition l\u00F6schen?";

inline std::wstring UnreadFileMessage(const std::wstring& path, const std::wstring& backupPath) {
    return L"Die Datei \"" + path +
           L"\" konnte nicht vollst\u00E4ndig gelesen werden.\r"
           L"Die Liste zeigt nur die Eintr\u00E4ge bis zu dieser Stelle. Wird sie gespeichert, bleibt die "
           L"bisherige Datei als \"" +
           backupPath + L"\" erhalten.";
}

inline std::wstring SaveFailedMessage(const std::wstring& path) {
    return L"Die Datei \"" + path +
           L"\" konnte nicht gespeichert werden.\r"
           L"Die \u00C4nderungen an dieser Liste gehen verloren; die bisherige Datei bleibt unver\u00E4ndert erhalten.";
}

}  // namespace brevix
