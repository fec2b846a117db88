#include "mail-recipients/core/Texts.h"

namespace brevix {
namespace {

std::wstring EndAllTheSame() {
    return L"\rDie bisherige Datei bleibt unver\u00E4ndert erhalten.\r\r"
           L"Brevix trotzdem beenden? Die \u00C4nderungen an dieser Liste gehen dann verloren.";
}

}  // namespace

std::wstring SaveFailedQuestion(const std::wstring& path, const std::wstring& cause) {
    return L"Die Datei \"" + path + L"\" konnte nicht gespeichert werden.\r" + cause + EndAllTheSame();
}

std::wstring BackupFailedQuestion(const std::wstring& path, const std::wstring& backupPath, const std::wstring& cause) {
    return L"Die bisherige Datei \"" + path + L"\" konnte nicht als \"" + backupPath + L"\" gesichert werden.\r" +
           cause + EndAllTheSame();
}

std::wstring BackupKeptMessage(const std::wstring& path, const std::wstring& backupPath,
                               const std::wstring& namedAtStart) {
    return L"Die bisherige Datei \"" + path + L"\" wurde als \"" + backupPath + L"\" gesichert (statt als \"" +
           namedAtStart + L"\", wie beim Start gemeldet).";
}

}  // namespace brevix
