#include "free-space-monitor/shell/Machine.h"

#include "platform/forms/Runtime.h"

#include <windows.h>

namespace kondra {
namespace {

std::wstring Root(int drive) { return std::wstring(1, DriveLetter(drive)) + L":\\"; }

// An empty floppy or card drive would otherwise raise the system's "insert a disk" box on
// every tick.
class NoCriticalErrorBoxes {
public:
    NoCriticalErrorBoxes() { SetThreadErrorMode(SEM_FAILCRITICALERRORS | SEM_NOOPENFILEERRORBOX, &previous_); }
    ~NoCriticalErrorBoxes() { SetThreadErrorMode(previous_, nullptr); }

private:
    DWORD previous_ = 0;
};

// The label the drive list shows in brackets: the volume name of a fixed drive, the remote
// name of a network drive; removable drives show none (asking would spin them up).
std::wstring Label(int drive) {
    const std::wstring root = Root(drive);
    switch (GetDriveTypeW(root.c_str())) {
    case DRIVE_FIXED:
    case DRIVE_RAMDISK: {
        wchar_t name[MAX_PATH + 1] = {};
        NoCriticalErrorBoxes quiet;
        if (GetVolumeInformationW(root.c_str(), name, MAX_PATH + 1, nullptr, nullptr, nullptr, nullptr, 0) && *name)
            return name;
        return {};
    }
    case DRIVE_REMOTE: {
        wchar_t remote[MAX_PATH + 1] = {};
        DWORD length = MAX_PATH + 1;
        const std::wstring local = root.substr(0, 2);
        if (WNetGetConnectionW(local.c_str(), remote, &length) == NO_ERROR) return remote;
        return {};
    }
    default: return {};
    }
}

}  // namespace

std::optional<DiskSpace> Win32Machine::Measure(int drive) {
    const std::wstring root = Root(drive);
    NoCriticalErrorBoxes quiet;
    if (extended_) {
        ULARGE_INTEGER available{}, total{}, totalFree{};
        if (!GetDiskFreeSpaceExW(root.c_str(), &available, &total, &totalFree)) return std::nullopt;
        return DiskSpace{available.QuadPart, total.QuadPart};
    }
    DWORD sectorsPerCluster = 0, bytesPerSector = 0, freeClusters = 0, totalClusters = 0;
    if (!GetDiskFreeSpaceW(root.c_str(), &sectorsPerCluster, &bytesPerSector, &freeClusters, &totalClusters))
        return std::nullopt;
    const std::uint64_t cluster = std::uint64_t{sectorsPerCluster} * bytesPerSector;
    return DiskSpace{cluster * freeClusters, cluster * totalClusters};
}

bool Win32Machine::GetDiskFreeSpaceExSupported() {
    // The function is looked up by name, as on the systems that lack it.
    const HMODULE kernel = GetModuleHandleW(L"kernel32.dll");
    return kernel && GetProcAddress(kernel, "GetDiskFreeSpaceExW");
}

std::vector<std::wstring> Win32Machine::DriveTexts() {
    std::vector<std::wstring> texts;
    const DWORD drives = GetLogicalDrives();
    for (int drive = 1; drive <= kDriveCount; ++drive) {
        if (!(drives & (1u << (drive - 1)))) continue;
        std::wstring text = std::wstring(1, static_cast<wchar_t>(L'a' + drive - 1)) + L":";
        if (const std::wstring label = Label(drive); !label.empty()) text += L" [" + label + L"]";
        texts.push_back(text);
    }
    return texts;
}

void Win32Machine::StartProgram(const std::wstring& commandLine) { platform::StartProgram(commandLine, true); }

wchar_t Win32Machine::DecimalSeparator() {
    // The user's own choice in the regional settings, as the format function used it.
    wchar_t separator[4] = {};
    if (GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, separator, 4) < 2) return L'.';
    return separator[0];
}

}  // namespace kondra
