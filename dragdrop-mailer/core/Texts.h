#pragma once
// The program's own texts.
#include "toolbox/core/AboutText.h"

#include <string>

namespace nuvick {

inline constexpr wchar_t kTitle[] = L"Nuvick";
inline constexpr toolbox::ProgramAbout kAbout{kTitle, L"Nuvick - E-Mails einfach per Drag-n-Drop erstellen.", L"1998",
                                              toolbox::AboutForm::Web};
inline constexpr wchar_t kComposeCaption[] = L" - Nachricht erstellen";
inline constexpr wchar_t kSetupCaption[] = L" - Neue Verkn\u00FCpfung erstellen";
inline constexpr wchar_t kMarkerFile[] = L"Nuvick.Root";
inline constexpr wchar_t kSettingsFile[] = L"Nuvick.ini";
inline constexpr wchar_t kInvalidLinkName[] = L"Der Name darf die Zeichen \\ / : * ? '' < > | nicht enthalten!";

// Nuvick.ini is there but cannot be read (cause: why, one line): the fields stay empty and the
// file is left alone after the send.
inline std::wstring SettingsUnreadableMessage(const std::wstring& path, const std::wstring& cause) {
    return L"Die Einstellungen in \"" + path + L"\" k\u00F6nnen nicht gelesen werden.\r" + cause +
           L"\rDie Felder bleiben leer. Die Einstellungen werden nach dem Senden nicht gespeichert, damit die Datei "
           L"unver\u00E4ndert bleibt.";
}

// Our own words for failures the mail system or the file system reports.
inline constexpr wchar_t kNoMailProgram[] =
    L"Auf diesem Rechner ist kein Mail-Programm eingerichtet.\rDie Nachricht kann nicht gesendet werden.";
inline constexpr wchar_t kLogonFailed[] = L"Die Anmeldung beim Mail-System ist fehlgeschlagen";
inline constexpr wchar_t kResolveFailed[] = L"Der Empf\u00E4nger ist dem Mail-System unbekannt";
inline constexpr wchar_t kAttachmentFailed[] = L"Eine angeh\u00E4ngte Datei konnte nicht gelesen werden";
inline constexpr wchar_t kSendFailed[] = L"Die Nachricht konnte nicht gesendet werden";
inline constexpr wchar_t kSettingsNotSaved[] =
    L"Die Nachricht ist gesendet, aber die Einstellungen konnten nicht gespeichert werden:\r";
inline constexpr wchar_t kLinkFailed[] = L"Die neue Verkn\u00FCpfung konnte nicht angelegt werden:\r";

// An item of the command line that is not a plain file (found: its name as listed).
std::wstring FolderRefusedMessage(const std::wstring& found);
// A file whose path the mail program cannot read.
std::wstring AttachmentNameMessage(const std::wstring& file);
// A failed mail call in our words, with the mail system's code.
std::wstring MailErrorMessage(const wchar_t* failure, unsigned long code);
// The question before a shortcut of that name is replaced.
std::wstring LinkExistsQuestion(const std::wstring& link);
// A failure's first line (ending in CR), the file it names, and the cause on a line of its own.
std::wstring FileFailureMessage(const wchar_t* failure, const std::wstring& path, const std::wstring& cause);

}  // namespace nuvick
