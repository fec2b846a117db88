#pragma once
// The monitored drives, one tray icon each, and the measuring pass that keeps the icons
// showing each drive's fill level, its alarm below the limit and its read errors.
#include "free-space-monitor/core/DiskSpace.h"
#include "free-space-monitor/core/TrayIcons.h"

#include <array>
#include <vector>

namespace kondra {

struct AlarmRule {
    float memoryLimitMByte = 10;  // alarm below this much free space
    bool soundEnabled = true;     // one beep per alarming drive in the on-phase
};

class Monitor {
public:
    Monitor(DiskQuery& disks, TrayIcons& icons, Speaker& speaker) : disks_(disks), icons_(icons), speaker_(speaker) {}

    // Adds one icon per drive (ids from 1, in this order), showing the plain drive.
    void AddDrives(const std::vector<int>& drives);
    void RemoveAllIcons();
    // Every drive counts as changed on its next measurement.
    void ClearVorigerFreierSpeicher();
    // One measuring pass over all drives.
    void UpdateIcons(const AlarmRule& rule, wchar_t decimalSeparator);

    int MonitoredCount() const { return static_cast<int>(monitoredDrives_.size()); }
    // The drive of icon id (1 to MonitoredCount), 0 for no such icon.
    int MonitoredDrive(int id) const;
    int BlinkPhase() const { return blinkPhase_; }

private:
    bool UpdateDrive(int id, const AlarmRule& rule, wchar_t decimalSeparator);

    DiskQuery& disks_;
    TrayIcons& icons_;
    Speaker& speaker_;
    std::vector<int> monitoredDrives_;
    // Free bytes at each icon's last change, kept at single precision: a change too small to
    // show there is no change. 0 at start, -1 for "no value".
    std::array<float, kDriveCount> vorigerFreierSpeicher_{};
    int blinkPhase_ = 0;
};

}  // namespace kondra
