#include "phone-book/core/Texts.h"

namespace wendal {

std::wstring DeleteQuestion(const std::wstring& name, const std::wstring& number) {
    return L"Soll der folgende Eintrag wirklich gelöscht werden?\r\r" + name + L" (" + number + L")";
}

std::wstring PortMissing(int comPort) {
    return L"Der angegebene Anschluß COM" + std::to_wstring(comPort) + L" ist nicht verfügbar.";
}

std::wstring SaveFailedMessage(const std::wstring& cause, bool dataFileKept, bool backupFileKept) {
    std::wstring kept = L"Es wurde keine Datei angelegt.";
    if (dataFileKept && backupFileKept)
        kept = L"Die bisherigen Dateien WENDAL.DAT und WENDAL.BAK bleiben unverändert.";
    else if (dataFileKept || backupFileKept)
        kept = std::wstring(L"Die bisherige Datei ") + (dataFileKept ? L"WENDAL.DAT" : L"WENDAL.BAK") +
               L" bleibt unverändert.";
    return L"Die Telefonliste konnte nicht gespeichert werden.\r" + cause + L"\r" + kept;
}

}  // namespace wendal
