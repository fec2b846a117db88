#include "shutdown-tool/core/Texts.h"

#include <iterator>

namespace halden {
namespace {

constexpr const wchar_t* kHelpLines[] = {
    L"Ein Minitool zum handlichen Beenden oder Neustarten von Windows 95",
    L"",
    L"Ein einfacher Mausklick links zeigt diesem Hilfetext und",
    L"ein einfacher Mausklick rechts zeigt das Kontext-Men\u00FC.",
    L"Ein doppelter Mausklick links beendet Windows,",
    L"ein doppelter Mausklick rechts startet Windows erneut.",
    L"",
    L"Weitere Optionen sind \u00FCber das Kontext-Men\u00FC erreichbar.",
    L"So k\u00F6nnen besonders st\u00F6rrische Applikationen \u00FCber",
    L"den Men\u00FCpunkt 'Ende erzwingen' aus dem Speicher",
    L"geworfen werden.",
    L"",
    L"F\u00FCr den Einsatz in Batch-Dateien kann das Tool mit",
    L"entsprechenden Startparametern aufgerufen werden:",
    L"Halden /ENDE beendet Windows",
    L"Halden /NEUSTART startet Windows neu",
    L"Halden /NEUANMELDUNG beendet alle Applikationen",
    L"und zeigt den Log-On-Dialog f\u00FCr eine Neuanmeldung",
    L"Wird dem Parameter ein !-Zeichen angeh\u00E4ngt (bsw. /ENDE!),",
    L"so wird das Kommando zwangsweise ausgef\u00FChrt.",
};

}  // namespace

std::wstring UnknownSwitchMessage(const std::wstring& converted) { return L"'" + converted + kUnknownSwitchAfter; }

std::wstring HelpText() {
    std::wstring text = kHelpLines[0];
    for (size_t i = 1; i < std::size(kHelpLines); ++i) text += std::wstring(L"\r") + kHelpLines[i];
    return text;
}

}  // namespace halden
