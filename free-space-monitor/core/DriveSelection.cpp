#include "free-space-monitor/core/DriveSelection.h"

#include "free-space-monitor/core/DiskSpace.h"
#include "free-space-monitor/core/MonitorSettings.h"

#include <utility>

namespace kondra {
namespace {

using platform::DriveType;

// The volume name of a fixed or RAM drive, the remote name of a network drive; removable and
// CD drives show none, since asking would spin them up.
constexpr std::pair<DriveType, DriveLabel> kLabels[] = {
    {DriveType::Fixed, DriveLabel::VolumeName},
    {DriveType::RamDisk, DriveLabel::VolumeName},
    {DriveType::Network, DriveLabel::RemoteName},
};

}  // namespace

DriveLabel LabelOfDrive(DriveType type) {
    for (const auto& [kind, label] : kLabels)
        if (kind == type) return label;
    return DriveLabel::None;
}

std::wstring DriveText(wchar_t letter, const std::wstring& label) {
    if (letter >= L'A' && letter <= L'Z') letter = static_cast<wchar_t>(letter - L'A' + L'a');
    std::wstring text{letter, L':'};
    if (!label.empty()) text += L" [" + label + L"]";
    return text;
}

std::wstring ListEntryText(const std::wstring& driveText) {
    std::wstring entry = driveText;
    if (!entry.empty() && entry[0] >= L'a' && entry[0] <= L'z') entry[0] = static_cast<wchar_t>(entry[0] - L'a' + L'A');
    return entry;
}

int DriveOfEntry(const std::wstring& entry) {
    if (entry.empty()) return 0;
    const wchar_t c = entry[0];
    if (c >= L'A' && c <= L'Z') return c - L'A' + 1;
    if (c >= L'a' && c <= L'z') return c - L'a' + 1;
    return 0;
}

DrivePlan PlanDrives(const std::vector<std::wstring>& entries, const std::wstring& driveList) {
    DrivePlan plan;
    for (wchar_t letter : CleanDriveList(driveList)) {
        const int drive = letter - L'A' + 1;
        for (std::size_t at = 0; at < entries.size(); ++at) {
            if (DriveOfEntry(entries[at]) != drive) continue;
            plan.drives.push_back(drive);
            plan.selectedPositions.push_back(static_cast<int>(at));
            break;
        }
    }
    return plan;
}

std::wstring DriveListFromSelection(const std::vector<std::wstring>& entries, const std::vector<bool>& selected) {
    std::wstring letters;
    for (std::size_t at = 0; at < entries.size() && at < selected.size(); ++at) {
        const int drive = DriveOfEntry(entries[at]);
        if (selected[at] && drive != 0) letters += DriveLetter(drive);
    }
    return letters;
}

}  // namespace kondra
