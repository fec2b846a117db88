#include "dragdrop-mailer/core/Texts.h"

namespace nuvick {

std::wstring FolderRefusedMessage(const std::wstring& found) {
    return L"Verzeichnisse wie '" + found + L"'k\u00F6nnen nicht an eine Nachricht angeh\u00E4ngt werden.";
}

std::wstring AttachmentNameMessage(const std::wstring& file) {
    return L"Die Datei '" + file +
           L"' kann nicht angeh\u00E4ngt werden: Das Mail-Programm kann ihren Namen nicht lesen.\r"
           L"Die Nachricht wurde nicht gesendet.";
}

std::wstring MailErrorMessage(const wchar_t* failure, unsigned long code) {
    return std::wstring(failure) + L" (Fehler " + std::to_wstring(code) + L").";
}

std::wstring LinkExistsQuestion(const std::wstring& link) {
    return L"Die Verkn\u00FCpfung '" + link + L"' gibt es schon.\rSoll sie ersetzt werden?";
}

std::wstring FileFailureMessage(const wchar_t* failure, const std::wstring& path, const std::wstring& cause) {
    return failure + path + L"\r" + cause;
}

}  // namespace nuvick
