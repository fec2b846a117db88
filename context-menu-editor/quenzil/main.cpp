// Quenzil: the companion that a verb for all files calls instead of the user's program. It
// takes the object's path in double quotes, " /* § " and the user's command line, and starts
// that command line as the shell would have started it. It has no window.
#include "context-menu-editor/core/CompanionCommand.h"
#include "context-menu-editor/core/QuenzilTexts.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/Runtime.h"

#include <windows.h>
#include <shellapi.h>

namespace {

using ruvon::quenzil::kTitle;
constexpr int kStarted = 0, kNotStarted = 1, kBadCall = 2;

bool Start(const ruvon::CompanionCall& call) {
    const ruvon::ProgramCall program = ruvon::SplitProgram(call.command);
    const std::wstring folder = ruvon::WorkingFolderOf(call.objectPath);
    SHELLEXECUTEINFOW info{};
    info.cbSize = sizeof info;
    info.fMask = SEE_MASK_NOASYNC | SEE_MASK_FLAG_NO_UI;
    info.lpFile = program.program.c_str();
    info.lpParameters = program.parameters.empty() ? nullptr : program.parameters.c_str();
    info.lpDirectory = folder.empty() ? nullptr : folder.c_str();
    info.nShow = SW_SHOWNORMAL;
    return ShellExecuteExW(&info) != FALSE;
}

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    platform::InitRuntime(kTitle);
    const std::wstring args = platform::CommandLineArgs();
    const auto call = ruvon::ParseCompanionArgs(args);
    if (!call) {
        platform::MsgBox(ruvon::quenzil::kUsage, platform::vbCritical, kTitle);
        return kBadCall;
    }
    if (!Start(*call)) {
        platform::MsgBox(ruvon::quenzil::kNotStartedBefore + call->command, platform::vbCritical, kTitle);
        return kNotStarted;
    }
    return kStarted;
}
