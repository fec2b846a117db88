#include "free-space-monitor/core/DriveSelection.h"
#include "free-space-monitor/core/MonitorSettings.h"

#include <gtest/gtest.h>

#include <map>

using namespace kondra;

namespace {

class MemoryStore : public SettingsStore {
public:
    std::map<std::wstring, std::wstring> values;
    std::vector<std::wstring> writeOrder;
    std::wstring Get(const std::wstring& key, const std::wstring& fallback) override {
        auto it = values.find(key);
        return it == values.end() ? fallback : it->second;
    }
    void Save(const std::wstring& key, const std::wstring& value) override {
        values[key] = value;
        writeOrder.push_back(key);
    }
};

}  // namespace

TEST(Settings, FirstStartDefaults) {
    MemoryStore store;
    const Settings s = ReadSettings(store);
    EXPECT_EQ(s.timerInterval, 10);
    EXPECT_EQ(s.memoryLimit, 10.0f);
    EXPECT_EQ(s.alarmSoundEnabled, 1);
    EXPECT_EQ(s.driveList, L"C");
    EXPECT_FALSE(s.doneBefore);
}

TEST(Settings, StoredValuesAreReadAndPulledIntoRange) {
    struct Case {
        const wchar_t *interval, *limit, *sound, *drives, *done;
        int wantInterval;
        float wantLimit;
        int wantSound;
        const wchar_t* wantDrives;
        bool wantDone;
    };
    const Case cases[] = {
        {L"30", L"25", L"0", L"CD", L"1", 30, 25, 0, L"CD", true},
        {L"0", L"0", L"-1", L"", L"0", 1, 1, 0, L"", false},
        {L"600", L"1000", L"7", L"dc", L"1", 60, 50, 1, L"DC", true},
        {L"zehn", L"viel", L"ja", L"C:\\, D;c", L"x", 10, 10, 1, L"CD", false},
        {L" 12 ", L"7,5", L"1", L"ZZAA1Ä", L"2", 12, 7.5f, 1, L"ZA", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.interval << "/" << c.limit << "/" << c.sound);
        MemoryStore store;
        store.values = {{L"TimerInterval", c.interval},
                        {L"MemoryLimit", c.limit},
                        {L"AlarmSoundEnabled", c.sound},
                        {L"DriveList", c.drives},
                        {L"DoneBefore", c.done}};
        const Settings s = ReadSettings(store);
        EXPECT_EQ(s.timerInterval, c.wantInterval);
        EXPECT_EQ(s.memoryLimit, c.wantLimit);
        EXPECT_EQ(s.alarmSoundEnabled, c.wantSound);
        EXPECT_EQ(s.driveList, c.wantDrives);
        EXPECT_EQ(s.doneBefore, c.wantDone);
    }
}

TEST(Settings, WrittenInOrderAsText) {
    MemoryStore store;
    WriteSettings(store, {17, 42, 0, L""});
    SaveProbeResult(store, true);
    EXPECT_EQ(store.writeOrder, (std::vector<std::wstring>{L"DoneBefore", L"MemoryLimit", L"TimerInterval",
                                                           L"AlarmSoundEnabled", L"DriveList", L"OSFat32Support"}));
    EXPECT_EQ(store.values, (std::map<std::wstring, std::wstring>{{L"DoneBefore", L"1"},
                                                                  {L"MemoryLimit", L"17"},
                                                                  {L"TimerInterval", L"42"},
                                                                  {L"AlarmSoundEnabled", L"0"},
                                                                  {L"DriveList", L""},
                                                                  {L"OSFat32Support", L"True"}}));
    // An empty drive list stays empty; it does not fall back to C.
    EXPECT_EQ(ReadSettings(store).driveList, L"");
}

TEST(DriveSelection, StoredLettersPickExistingDrives) {
    const std::vector<std::wstring> entries = {L"A:", L"C: [SYSTEM]", L"D:", L"E: [\\\\server\\share]"};
    struct Case {
        const wchar_t* driveList;
        std::vector<int> drives;
        std::vector<int> positions;
    };
    const Case cases[] = {
        {L"C", {3}, {1}},        {L"CZ", {3}, {1}},        // no drive Z: one icon, for C, with the id 1
        {L"ZC", {3}, {1}},       {L"DC", {4, 3}, {2, 1}},  // icons in the stored order
        {L"ec", {5, 3}, {3, 1}}, {L"", {}, {}},           {L"CC", {3}, {1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << std::string(c.driveList, c.driveList + std::wcslen(c.driveList)));
        const DrivePlan plan = PlanDrives(entries, c.driveList);
        EXPECT_EQ(plan.drives, c.drives);
        EXPECT_EQ(plan.selectedPositions, c.positions);
    }
}

TEST(DriveSelection, EachDriveShowsItsLetterAndTheLabelOfItsType) {
    using platform::DriveType;
    struct Case {
        wchar_t letter;
        DriveType type;
        DriveLabel label;
        const wchar_t* labelText;  // what the machine gives for that label
        const wchar_t* text;
    };
    const Case cases[] = {
        {L'C', DriveType::Fixed, DriveLabel::VolumeName, L"SYSTEM", L"c: [SYSTEM]"},
        {L'D', DriveType::Fixed, DriveLabel::VolumeName, L"", L"d:"},  // a volume without a name
        {L'R', DriveType::RamDisk, DriveLabel::VolumeName, L"RAM", L"r: [RAM]"},
        {L'E', DriveType::Network, DriveLabel::RemoteName, L"\\\\server\\share", L"e: [\\\\server\\share]"},
        {L'A', DriveType::Removable, DriveLabel::None, L"", L"a:"},
        {L'F', DriveType::CdRom, DriveLabel::None, L"", L"f:"},
        {L'G', DriveType::Unknown, DriveLabel::None, L"", L"g:"},
        {L'z', DriveType::Fixed, DriveLabel::VolumeName, L"Root", L"z: [Root]"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<char>(c.letter) << " " << static_cast<int>(c.type));
        EXPECT_EQ(LabelOfDrive(c.type), c.label);
        EXPECT_EQ(DriveText(c.letter, c.labelText), c.text);
    }
}

TEST(DriveSelection, SelectionIsStoredInListOrder) {
    const std::vector<std::wstring> entries = {L"A:", L"C: [SYSTEM]", L"D:"};
    EXPECT_EQ(DriveListFromSelection(entries, {false, true, true}), L"CD");  // picked D, then C
    EXPECT_EQ(DriveListFromSelection(entries, {true, false, false}), L"A");
    EXPECT_EQ(DriveListFromSelection(entries, {false, false, false}), L"");
    EXPECT_EQ(ListEntryText(L"c: [system]"), L"C: [system]");
    EXPECT_EQ(DriveOfEntry(L"Z:"), 26);
    EXPECT_EQ(DriveOfEntry(L"\\\\server"), 0);
}
