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

// cause: why the file failed, in the system's words (one line).
inline std::wstring UnreadFileMessage(const std::wstring& path, const std::wstring& backupPath,
                                      const std::wstring& cause) {
    return L"Die Datei \"" + path + L"\" konnte nicht vollst\u00E4ndig gelesen werden.\r" + cause +
           L"\rDie Liste zeigt nur die Eintr\u00E4ge bis zu dieser Stelle. Wird sie gespeichert, bleibt die "
           L"bisherige Datei als \"" +
           backupPath + L"\" erhalten.";
}

// Asked at the end when a list could not be saved: Yes ends all the same, No keeps the program
// open with the changes.
std::wstring SaveFailedQuestion(const std::wstring& path, const std::wstring& cause);
// Likewise when the earlier version of a file that could not be read could not be kept as its
// backup: the file is then not replaced.
std::wstring BackupFailedQuestion(const std::wstring& path, const std::wstring& backupPath, const std::wstring& cause);

// After the save: the earlier file was kept under another name than the one the box at the
// start named, which another file has taken (or left) meanwhile.
std::wstring BackupKeptMessage(const std::wstring& path, const std::wstring& backupPath,
                               const std::wstring& namedAtStart);

// The options are there but cannot be read (cause: why, one line): the window opens as without
// them, and the file is left alone at the end.
inline std::wstring OptionsUnreadableMessage(const std::wstring& path, const std::wstring& cause) {
    return L"Die Optionen in \"" + path + L"\" k\u00F6nnen nicht gelesen werden.\r" + cause +
           L"\rBrevix startet mit den Grundeinstellungen. Die Optionen werden beim Beenden nicht gespeichert, damit "
           L"die Datei unver\u00E4ndert bleibt.";
}

// The options could not be stored: the window's place and choices are not kept.
inline std::wstring OptionsNotSavedMessage(const std::wstring& path, const std::wstring& cause) {
    return L"Die Datei \"" + path + L"\" konnte nicht gespeichert werden.\r" + cause;
}

}  // namespace brevix
