#include "scanner-copier/core/Texts.h"

#include "scanner-copier/core/CopierDevices.h"
#include "toolbox/core/AboutText.h"

namespace skovel {

std::wstring CycleErrorMessage(const StepError& error, int phase) {
    return L"Es kam zu folgendem Problem:\r\r" + error.description + L" (" + std::to_wstring(error.number) +
           L")\r\rOrt: " + error.source + L"\r\rPhase: " + std::to_wstring(phase);
}

std::wstring CannotDelete(const std::wstring& file) {
    return L"Die Datei \"" + file + L"\" kann nicht gel\u00F6scht werden.";
}

std::wstring AboutText() {
    return std::wstring(kTitle) +
           L"\r\n\r\n... macht aus Scanner und Drucker einen Kopierer!\r\n\r\n"
           L"Copyright \u00A9 1997 " +
           toolbox::kAuthorName + L"\r\n\r\nE-Mail: " + toolbox::kAuthorMail + L"\r\nWeb: " + toolbox::kWebHostAndPath;
}

}  // namespace skovel
