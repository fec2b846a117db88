// ZULK: the restore program that Trenzo copies to the first disk as ZULK.EXE. It reads the
// trailer behind its own image, moves itself off the disk drive so disks can be changed, and
// joins the pieces from the root of its drive into the file.
#include "file-splitter/core/RestoreJoin.h"
#include "file-splitter/core/RestoreTexts.h"
#include "platform/dialogs/InputBox.h"
#include "platform/files/FileError.h"
#include "platform/forms/MsgBox.h"
#include "platform/system/ExePath.h"
#include "toolbox/shell/Win32FileSystem.h"

#include <windows.h>

#include <cstdlib>
#include <string>

namespace {

using namespace trenzo;

// The copy outside the disk drive is started with the root of the drive to read from.
constexpr wchar_t kDriveSwitch[] = L"/laufwerk=";
constexpr wchar_t kCopyName[] = L"ZULK-Wiederherstellung.exe";

int Show(const std::wstring& prompt, int style) { return platform::MsgBox(prompt, style, zulk::kTitle); }

class DialogEvents : public RestoreEvents {
public:
    int Ask(const std::wstring& prompt, int style) override { return Show(prompt, style); }
    std::wstring Cause(unsigned long error, const std::wstring& path) override {
        return platform::DescribeFileError(error, path);
    }
    std::optional<std::wstring> AskFolder(const std::wstring& prompt, const std::wstring& folder) override {
        return platform::InputBox(prompt, zulk::kTitle, folder);
    }
    std::optional<std::wstring> AskName(const std::wstring& prompt, const std::wstring& proposal) override {
        return platform::InputBox(prompt, zulk::kTitle, proposal);
    }
};

bool IsDriveRoot(const std::wstring& root) {
    return root.size() == 3 && iswalpha(root[0]) && root[1] == L':' && root[2] == L'\\';
}

// Copies the program (trailer included) to the temporary folder and starts the copy there.
int RunFromCopy(const std::wstring& self) {
    const std::wstring root = self.substr(0, 3);
    wchar_t folder[MAX_PATH + 1];
    const DWORD length = GetTempPathW(MAX_PATH + 1, folder);
    if (!IsDriveRoot(root) || length == 0 || length > MAX_PATH) {
        Show(zulk::kNoCopy, MB_ICONERROR);
        return 1;
    }
    const std::wstring copy = std::wstring(folder) + kCopyName;
    std::wstring command = L"\"" + copy + L"\" " + kDriveSwitch + root;
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!CopyFileW(self.c_str(), copy.c_str(), FALSE) ||
        !CreateProcessW(copy.c_str(), command.data(), nullptr, nullptr, FALSE, 0, nullptr, folder, &startup,
                        &process)) {
        Show(zulk::kNoCopy, MB_ICONERROR);
        return 1;
    }
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return 0;
}

// The drive given to the copy: what follows the switch, up to the next blank.
std::wstring DriveArgument() {
    const std::wstring line = GetCommandLineW();
    const auto at = line.find(kDriveSwitch);
    if (at == std::wstring::npos) return {};
    const auto start = at + std::size(kDriveSwitch) - 1;
    return line.substr(start, line.find(L' ', start) - start);
}

}  // namespace

// An uncaught exception ends the program without the runtime's verbose report, whose name
// demangler would double the size of the program on the disk.
namespace __gnu_cxx {
void __verbose_terminate_handler() { std::abort(); }
}  // namespace __gnu_cxx

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    const std::wstring self = platform::ExePath();
    toolbox::Win32FileSystem files;
    const auto program = files.ReadWhole(self);
    const auto end = program ? ImageEnd(*program) : std::nullopt;
    const auto trailer = end ? ParseTrailer(std::string_view(*program).substr(*end)) : std::nullopt;
    if (!trailer) {
        Show(zulk::kBadTrailer, MB_ICONERROR);
        return 1;
    }
    const std::wstring root = DriveArgument();
    if (root.empty()) return RunFromCopy(self);
    if (!IsDriveRoot(root)) {
        Show(zulk::kBadTrailer, MB_ICONERROR);
        return 1;
    }
    DialogEvents events;
    Joiner joiner(files, events);
    const RestoreOutcome outcome = joiner.Join(*trailer, root);
    // The copy in the temporary folder goes at the next start of Windows.
    MoveFileExW(self.c_str(), nullptr, MOVEFILE_DELAY_UNTIL_REBOOT);
    return outcome == RestoreOutcome::Restored ? 0 : 1;
}
