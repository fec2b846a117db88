#include "exchange-programming/core/CommandLine.h"

#include "exchange-programming/core/TextRules.h"
#include "exchange-programming/core/Texts.h"

#include <cmath>

namespace telvix {

StartRequest ParseCommandLine(const std::wstring& commandLine, const std::array<std::wstring, 11>& names) {
    const std::wstring word = ToLower(TrimBlanks(commandLine));
    if (word.empty()) return {};
    if (word == L"debug") return {StartRequest::Debug};
    for (int n = 1; n <= 10; ++n) {
        if (ToLower(TrimBlanks(names[n])) == word) return {StartRequest::Run, n};
    }
    if (word.size() <= 2) {
        const double n = std::floor(LeadingNumber(word));
        if (n >= 1 && n <= 10) return {StartRequest::Run, static_cast<int>(n)};
    }
    return {StartRequest::Unknown};
}

std::wstring UnknownStartParameterMessage(const std::wstring& commandLine) {
    return std::wstring(kTitle) + L" wurde mit dem unbekannten Startparameter\r'" + commandLine +
           L"' aufgerufen.\r\rF\u00fcr den AutoMode von Telvix sind aber nur die\rSkriptnummern von 1 bis 10 "
           L"zul\u00e4ssig oder die von \rIhnen vergebenen Skriptnamen.\r\rDer AutoMode wird daher abgebrochen und "
           L"das \rProgramm beendet.";
}

std::wstring AutoModeCaption(int script) {
    return std::wstring(kTitle) + L" (AutoMode " + std::to_wstring(script) + L")";
}

}  // namespace telvix
