#pragma once
// The command line: an unattended run of one script by number or name, the debug window, or a
// refusal.
#include "exchange-programming/core/ScriptRun.h"

#include <array>
#include <optional>
#include <string>

namespace telvix {

struct StartRequest {
    enum Kind { Interactive, Debug, Run, Unknown } kind = Interactive;
    int script = 0;  // Run: 1 to 10
};

// names[1..10]: the script names as stored.
StartRequest ParseCommandLine(const std::wstring& commandLine, const std::array<std::wstring, 11>& names);

// How the program ended, for its exit code, which a caller of the unattended run looks at.
enum class Ending {
    Ordinary,          // the user closed it
    NoPorts,           // no serial port opened at start
    UnknownParameter,  // the command line named no script
    UnattendedRun,     // an unattended run ended (or never started)
};
// 0 after an ordinary end and after an unattended run that sent the whole script, 2 after an
// unknown start parameter, 1 otherwise. run: the unattended run's result, nothing when it did
// not run.
int ExitCodeFor(Ending ending, std::optional<RunResult> run = std::nullopt);

}  // namespace telvix
