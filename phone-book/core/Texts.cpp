#include "phone-book/core/Texts.h"

namespace wendal {

std::wstring DeleteQuestion(const std::wstring& name, const std::wstring& number) {
    return L"Soll der folgende Eintrag wirklich gelöscht werden?\r\r" + name + L" (" + number + L")";
}

std::wstring PortMissing(int comPort) {
    return L"Der angegebene Anschluß COM" + std::to_wstring(comPort) + L" ist nicht verfügbar.";
}

}  // namespace wendal
