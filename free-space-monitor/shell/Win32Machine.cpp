#include "free-space-monitor/shell/Machine.h"

#include "free-space-monitor/core/DriveSelection.h"
#include "platform/forms/Runtime.h"
#include "platform/system/Drives.h"
#include "platform/system/Regional.h"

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

// The label the drive's type calls for.
std::wstring Label(const platform::Drive& drive) {
    const std::wstring root = drive.Root();
    switch (LabelOfDrive(drive.type)) {
    case DriveLabel::VolumeName: {
        wchar_t name[MAX_PATH + 1] = {};
        NoCriticalErrorBoxes quiet;
        if (GetVolumeInformationW(root.c_str(), name, MAX_PATH + 1, nullptr, nullptr, nullptr, nullptr, 0) && *name)
            return name;
        return {};
    }
    case DriveLabel::RemoteName: {
        wchar_t remote[MAX_PATH + 1] = {};
        DWORD length = MAX_PATH + 1;
        const std::wstring local = root.substr(0, 2);
        if (WNetGetConnectionW(local.c_str(), remote, &length) == NO_ERROR) return remote;
        return {};
    }
    case DriveLabel::None: return {};
    }
    return {};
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
    for (const platform::Drive& drive : platform::UsableDrives())
        texts.push_back(DriveText(drive.letter, Label(drive)));
    return texts;
}

void Win32Machine::StartProgram(const std::wstring& commandLine) { platform::StartProgram(commandLine, true); }

wchar_t Win32Machine::DecimalSeparator() { return platform::DecimalSeparator()[0]; }

}  // namespace kondra
