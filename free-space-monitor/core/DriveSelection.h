#pragma once
// The drive list of the options window and the drives picked from it.
#include "platform/codes/DriveTypes.h"

#include <string>
#include <vector>

namespace kondra {

// What a drive shows in brackets in the drive list.
enum class DriveLabel { None, VolumeName, RemoteName };
DriveLabel LabelOfDrive(platform::DriveType type);
// The drive list's text for a drive: its letter in lower case and a colon, then the label in
// brackets where there is one ("c: [SYSTEM]", "a:").
std::wstring DriveText(wchar_t letter, const std::wstring& label);

// The entry as the list shows it: the drive list's text with its first character in upper case.
std::wstring ListEntryText(const std::wstring& driveText);
// The drive an entry stands for (A = 1 to Z = 26), 0 when it names none.
int DriveOfEntry(const std::wstring& entry);

struct DrivePlan {
    std::vector<int> drives;             // the drives to watch, in the stored order
    std::vector<int> selectedPositions;  // their entries in the list
};
// The stored letters that name drives of the list; the others are skipped.
DrivePlan PlanDrives(const std::vector<std::wstring>& entries, const std::wstring& driveList);

// The letters of the selected entries, in the list's order.
std::wstring DriveListFromSelection(const std::vector<std::wstring>& entries, const std::vector<bool>& selected);

}  // namespace kondra
