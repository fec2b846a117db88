#include "exchange-programming/core/CommandLine.h"

#include "exchange-programming/core/TextRules.h"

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

int ExitCodeFor(Ending ending, std::optional<RunResult> run) {
    switch (ending) {
    case Ending::Ordinary: return 0;
    case Ending::UnknownParameter: return 2;
    case Ending::UnattendedRun: return run == RunResult::Completed ? 0 : 1;
    case Ending::NoPorts: break;
    }
    return 1;
}

}  // namespace telvix
