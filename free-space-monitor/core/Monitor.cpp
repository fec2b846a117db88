#include "free-space-monitor/core/Monitor.h"

#include "free-space-monitor/core/SpaceText.h"
#include "free-space-monitor/core/Texts.h"

namespace kondra {
namespace {
constexpr int kOnPhase = 1;
constexpr double kBytesPerMByte = 1048576.0;
constexpr float kNoValue = -1;
}  // namespace

void Monitor::AddDrives(const std::vector<int>& drives) {
    for (int drive : drives) {
        if (MonitoredCount() >= kDriveCount) break;
        monitoredDrives_.push_back(drive);
        icons_.AddIcon(MonitoredCount(), kDriveImage, L"");
    }
}

void Monitor::RemoveAllIcons() {
    for (int id = 1; id <= MonitoredCount(); ++id) icons_.DeleteIcon(id);
    monitoredDrives_.clear();
}

void Monitor::ClearVorigerFreierSpeicher() { vorigerFreierSpeicher_.fill(kNoValue); }

int Monitor::MonitoredDrive(int id) const { return id >= 1 && id <= MonitoredCount() ? monitoredDrives_[id - 1] : 0; }

void Monitor::UpdateIcons(const AlarmRule& rule, wchar_t decimalSeparator) {
    blinkPhase_ = 1 - blinkPhase_;
    for (int id = 1; id <= MonitoredCount(); ++id) {
        const bool alarming = UpdateDrive(id, rule, decimalSeparator);
        if (alarming && rule.soundEnabled) speaker_.Beep();
    }
}

// Returns whether the drive counts as alarming for the beep.
bool Monitor::UpdateDrive(int id, const AlarmRule& rule, wchar_t decimalSeparator) {
    const int drive = monitoredDrives_[id - 1];
    const wchar_t letter = DriveLetter(drive);
    const bool onPhase = blinkPhase_ == kOnPhase;
    const std::optional<DiskSpace> space = disks_.Measure(drive);
    if (!space) {
        ClearVorigerFreierSpeicher();
        icons_.ModifyIcon(id, onPhase ? kAlarmImage : kDriveImage, ReadErrorTip(letter));
        return onPhase;
    }
    float& previous = vorigerFreierSpeicher_[id - 1];
    const auto freeNow = static_cast<float>(space->freeBytes);
    const bool changed = freeNow != previous;
    if (changed) previous = freeNow;
    const bool inAlarm = static_cast<double>(space->freeBytes) < rule.memoryLimitMByte * kBytesPerMByte;
    if (!changed && !inAlarm) return false;
    const int level = FillLevel(space->freeBytes, space->totalBytes);
    const std::wstring tip = FreeSpaceTip(letter, space->freeBytes, space->totalBytes, decimalSeparator);
    const bool alarmShown = inAlarm && onPhase;
    icons_.ModifyIcon(id, alarmShown ? kAlarmImage : level, tip);
    return alarmShown;
}

}  // namespace kondra
