#pragma once
// The command line: an unattended run of one script by number or name, the debug window, or a
// refusal.
#include <array>
#include <string>

namespace telvix {

struct StartRequest {
    enum Kind { Interactive, Debug, Run, Unknown } kind = Interactive;
    int script = 0;  // Run: 1 to 10
};

// names[1..10]: the script names as stored.
StartRequest ParseCommandLine(const std::wstring& commandLine, const std::array<std::wstring, 11>& names);

}  // namespace telvix
