#pragma once
// What the monitor asks of the machine besides its windows: the drives and their space, the
// probe of the free-space functions, starting Explorer and the locale's decimal separator.
// The tests put a machine of their own in its place.
#include "free-space-monitor/core/DiskSpace.h"

#include <string>
#include <vector>

namespace kondra {

class Machine : public DiskQuery {
public:
    // True when the extended free-space function is there (drives over 2 GB); from then on
    // Measure uses it or the old cluster count.
    virtual bool GetDiskFreeSpaceExSupported() = 0;
    virtual void UseExtendedFunction(bool use) = 0;
    // The drives of the system as the drive list shows them ("c: [SYSTEM]", "a:").
    virtual std::vector<std::wstring> DriveTexts() = 0;
    virtual void StartProgram(const std::wstring& commandLine) = 0;
    virtual wchar_t DecimalSeparator() = 0;
};

class Win32Machine : public Machine {
public:
    std::optional<DiskSpace> Measure(int drive) override;
    bool GetDiskFreeSpaceExSupported() override;
    void UseExtendedFunction(bool use) override { extended_ = use; }
    std::vector<std::wstring> DriveTexts() override;
    void StartProgram(const std::wstring& commandLine) override;
    wchar_t DecimalSeparator() override;

private:
    bool extended_ = true;
};

}  // namespace kondra
