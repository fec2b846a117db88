#pragma once
// How the program ends the Windows session: the switches of the command line and the exit modes
// with the force flag.
#include <optional>
#include <string>

namespace halden {

// Exit modes of the session call; kForce is added to force the other programs to close.
enum ExitMode : unsigned { kLogOff = 0, kShutdown = 1, kRestart = 2, kForce = 4 };

// The mode of a start switch; the command line is trimmed of blanks and upper-cased first.
// Nothing for an empty command line.
struct StartSwitch {
    std::wstring converted;        // the command line as looked up (trimmed, upper case)
    std::optional<unsigned> mode;  // nothing: not a known switch
};
StartSwitch ReadStartSwitch(const std::wstring& commandLine);

// The mode handed to the session call: forced when the menu's force flag is set.
unsigned SessionFlags(unsigned mode, bool force);

}  // namespace halden
