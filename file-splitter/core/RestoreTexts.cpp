#include "file-splitter/core/RestoreTexts.h"

#include "file-splitter/core/DiskLayout.h"

namespace trenzo::zulk {
namespace {
const std::wstring kInsert = L"Bitte legen Sie die Diskette ";
const std::wstring kClickOk = L" ein und klicken Sie auf OK.";
}  // namespace

std::wstring BadName(const std::wstring& name) {
    return L"'" + name +
           L"' ist kein g\u00FCltiger Dateiname.\rUnter welchem Namen soll die Datei wiederhergestellt werden?";
}
std::wstring AskFolder(const std::wstring& name) {
    return L"In welchem Ordner soll die Datei '" + name + L"' wiederhergestellt werden?";
}
std::wstring NoFolder(const std::wstring& folder) {
    return L"Den Ordner '" + folder + L"' gibt es nicht.\rBitte geben Sie einen anderen Ordner an.";
}
std::wstring CannotCreate(const std::wstring& folder) {
    return L"Im Ordner '" + folder + L"' kann keine Datei angelegt werden.\rBitte geben Sie einen anderen Ordner an.";
}
std::wstring AlreadyThere(const std::wstring& path) {
    return L"Die Datei '" + path + L"' gibt es bereits.\rSoll sie ersetzt werden?";
}
std::wstring InsertDisk(int disk) { return kInsert + Decimal(static_cast<std::uint64_t>(disk)) + kClickOk; }
std::wstring PieceMissing(const std::wstring& piece, int disk) {
    return L"Die Datei " + piece + L" wurde nicht gefunden.\r" + kInsert + Decimal(static_cast<std::uint64_t>(disk)) +
           kClickOk;
}
std::wstring PieceForeign(const std::wstring& piece, int disk) {
    return L"Die Datei " + piece + L" geh\u00F6rt nicht zu dieser Sicherung.\r" + kInsert +
           Decimal(static_cast<std::uint64_t>(disk)) + kClickOk;
}
std::wstring PieceUnreadable(const std::wstring& piece) {
    return L"Die Datei " + piece + L" konnte nicht gelesen werden.\rDie Wiederherstellung wird abgebrochen.";
}
std::wstring WriteFailed(const std::wstring& cause) {
    return L"Die Datei konnte nicht geschrieben werden.\rDie Wiederherstellung wird abgebrochen.\r" + cause;
}
std::wstring NotRenamed(const std::wstring& path) {
    return L"Die Datei '" + path + L"' konnte nicht angelegt werden.\rDie Wiederherstellung wird abgebrochen.";
}
std::wstring Restored(const std::wstring& path) { return L"Die Datei '" + path + L"' ist wiederhergestellt."; }

}  // namespace trenzo::zulk
