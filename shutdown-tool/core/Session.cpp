#include "shutdown-tool/core/Session.h"

#include "toolbox/core/Blanks.h"
#include "toolbox/core/TextCase.h"

#include <array>
#include <utility>

namespace halden {
namespace {

constexpr std::array<std::pair<const wchar_t*, unsigned>, 6> kSwitches{{
    {L"/ENDE", kShutdown},
    {L"/NEUSTART", kRestart},
    {L"/NEUANMELDUNG", kLogOff},
    {L"/ENDE!", kShutdown | kForce},
    {L"/NEUSTART!", kRestart | kForce},
    {L"/NEUANMELDUNG!", kLogOff | kForce},
}};

}  // namespace

StartSwitch ReadStartSwitch(const std::wstring& commandLine) {
    StartSwitch result{toolbox::ToUpper(toolbox::TrimBlanks(commandLine)), std::nullopt};
    for (const auto& [text, mode] : kSwitches)
        if (result.converted == text) result.mode = mode;
    return result;
}

unsigned SessionFlags(unsigned mode, bool force) { return force ? (mode | kForce) : mode; }

}  // namespace halden
