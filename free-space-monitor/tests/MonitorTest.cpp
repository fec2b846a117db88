#include "free-space-monitor/core/Monitor.h"
#include "free-space-monitor/core/SpaceText.h"
#include "free-space-monitor/tests/MonitorFakes.h"

#include <gtest/gtest.h>

using namespace kondra;
using namespace kondra::testing;

namespace {

constexpr int C = 3, D = 4, E = 5;
constexpr std::uint64_t MB = 1ull << 20, GB = 1ull << 30;

class MonitorPass : public ::testing::Test {
protected:
    FakeDisks disks;
    RecordingIcons icons;
    CountingSpeaker speaker;
    Monitor monitor{disks, icons, speaker};
    AlarmRule rule;  // 10 MByte, with sound

    void Watch(std::vector<int> drives) {
        monitor.AddDrives(drives);
        icons.Take();
    }
    std::vector<IconCall> Pass() {
        monitor.UpdateIcons(rule, L',');
        return icons.Take();
    }
};

}  // namespace

TEST_F(MonitorPass, IconsAreAddedAsPlainDrivesWithIdsInOrder) {
    monitor.AddDrives({D, C});
    EXPECT_EQ(icons.Take(), (std::vector<IconCall>{{'A', 1, kDriveImage, L""}, {'A', 2, kDriveImage, L""}}));
    EXPECT_EQ(monitor.MonitoredDrive(1), D);
    EXPECT_EQ(monitor.MonitoredDrive(2), C);
    EXPECT_EQ(monitor.MonitoredDrive(3), 0);
    monitor.RemoveAllIcons();
    EXPECT_EQ(icons.Take(), (std::vector<IconCall>{{'D', 1, -1, L""}, {'D', 2, -1, L""}}));
    EXPECT_EQ(monitor.MonitoredCount(), 0);
}

TEST_F(MonitorPass, AnUnchangedDriveIsLeftAloneButMeasuredEveryTick) {
    disks.drives[C] = DiskSpace{GB + GB / 2, 10 * GB};
    Watch({C});
    EXPECT_EQ(Pass(), (std::vector<IconCall>{{'M', 1, 23, L"Rest auf C: 1,5 GB (15%)"}}));
    for (int tick = 0; tick < 5; ++tick) EXPECT_TRUE(Pass().empty());
    EXPECT_EQ(disks.asked.size(), 6u);
    // A change too small for single precision is no change either.
    disks.drives[C] = DiskSpace{GB + GB / 2 + 1, 10 * GB};
    EXPECT_TRUE(Pass().empty());
    disks.drives[C] = DiskSpace{GB, 10 * GB};
    EXPECT_EQ(Pass(), (std::vector<IconCall>{{'M', 1, 24, L"Rest auf C: 1,0 GB (10%)"}}));
    EXPECT_EQ(speaker.beeps, 0);
}

TEST_F(MonitorPass, AlarmBlinksWithOwnTipAndBeepsInTheOnPhase) {
    disks.drives[C] = DiskSpace{9 * MB + MB * 9 / 10, 100 * MB};  // 9.9 MByte, below 10
    Watch({C});
    const std::wstring tip = L"Rest auf C: 9,9 MB (10%)";
    EXPECT_EQ(Pass(), (std::vector<IconCall>{{'M', 1, kAlarmImage, tip}}));
    EXPECT_EQ(speaker.beeps, 1);
    EXPECT_EQ(Pass(), (std::vector<IconCall>{{'M', 1, 24, tip}}));
    EXPECT_EQ(speaker.beeps, 1);
    EXPECT_EQ(Pass(), (std::vector<IconCall>{{'M', 1, kAlarmImage, tip}}));
    EXPECT_EQ(speaker.beeps, 2);
    rule.soundEnabled = false;
    EXPECT_EQ(Pass().size(), 1u);
    EXPECT_EQ(Pass().size(), 1u);
    EXPECT_EQ(speaker.beeps, 2);
    // Exactly at the limit is no alarm.
    rule.soundEnabled = true;
    disks.drives[C] = DiskSpace{10 * MB, 100 * MB};
    EXPECT_EQ(Pass(), (std::vector<IconCall>{{'M', 1, 24, L"Rest auf C: 10,0 MB (10%)"}}));
    EXPECT_TRUE(Pass().empty());
}

TEST_F(MonitorPass, OneBeepPerAlarmingDrive) {
    struct Case {
        const char* what;
        std::vector<std::uint64_t> freeBytes;  // one drive each, C, D, E
        int beepsInOnPhase;
    };
    const Case cases[] = {
        {"two drives in alarm", {MB, 2 * MB}, 2},
        {"alarm, then no alarm", {MB, GB}, 1},
        {"no alarm, then alarm", {GB, MB}, 1},
        {"none", {GB, GB, GB}, 0},
        {"an empty drive is always in alarm", {0, 0, GB}, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        FakeDisks caseDisks;
        RecordingIcons caseIcons;
        CountingSpeaker caseSpeaker;
        Monitor m(caseDisks, caseIcons, caseSpeaker);
        std::vector<int> drives;
        for (std::size_t i = 0; i < c.freeBytes.size(); ++i) {
            drives.push_back(C + static_cast<int>(i));
            caseDisks.drives[C + static_cast<int>(i)] = DiskSpace{c.freeBytes[i], 4 * GB};
        }
        m.AddDrives(drives);
        m.UpdateIcons(rule, L',');
        EXPECT_EQ(caseSpeaker.beeps, c.beepsInOnPhase);
        m.UpdateIcons(rule, L',');
        EXPECT_EQ(caseSpeaker.beeps, c.beepsInOnPhase);
    }
}

TEST_F(MonitorPass, UnreadableDriveBlinksAndTheOthersRefreshUntilItRecovers) {
    disks.drives[C] = DiskSpace{GB, 4 * GB};
    disks.drives[E] = DiskSpace{2 * GB, 4 * GB};
    Watch({C, D, E});  // D has no medium
    const std::wstring error = L"Fehler: Von D: kann nicht gelesen werden.";
    const IconCall c{'M', 1, 20, L"Rest auf C: 1,0 GB (25%)"};
    const IconCall e{'M', 3, 14, L"Rest auf E: 2,0 GB (50%)"};
    EXPECT_EQ(Pass(), (std::vector<IconCall>{c, {'M', 2, kAlarmImage, error}, e}));
    EXPECT_EQ(speaker.beeps, 1);
    // Every pass refreshes the others, since the read error forgot what they showed.
    EXPECT_EQ(Pass(), (std::vector<IconCall>{c, {'M', 2, kDriveImage, error}, e}));
    EXPECT_EQ(Pass(), (std::vector<IconCall>{c, {'M', 2, kAlarmImage, error}, e}));
    EXPECT_EQ(speaker.beeps, 2);
    disks.drives[D] = DiskSpace{3 * GB, 4 * GB};
    // C was forgotten by D's last error, E was measured after it.
    EXPECT_EQ(Pass(), (std::vector<IconCall>{c, {'M', 2, 7, L"Rest auf D: 3,0 GB (75%)"}}));
    EXPECT_TRUE(Pass().empty());
    EXPECT_EQ(speaker.beeps, 2);
}

TEST_F(MonitorPass, ClearedValuesRefreshEveryIconOnce) {
    disks.drives[C] = DiskSpace{GB, 4 * GB};
    Watch({C});
    EXPECT_EQ(Pass().size(), 1u);
    EXPECT_TRUE(Pass().empty());
    monitor.ClearVorigerFreierSpeicher();
    EXPECT_EQ(Pass().size(), 1u);
    EXPECT_TRUE(Pass().empty());
}

TEST_F(MonitorPass, ADriveWithoutSizeShowsFull) {
    disks.drives[C] = DiskSpace{0, 0};
    rule.memoryLimitMByte = 1;
    Watch({C});
    monitor.UpdateIcons(rule, L',');
    EXPECT_EQ(icons.Take(), (std::vector<IconCall>{{'M', 1, kAlarmImage, L"Rest auf C: 0,0 Byte (0%)"}}));
    EXPECT_EQ(Pass(), (std::vector<IconCall>{{'M', 1, kFullLevel, L"Rest auf C: 0,0 Byte (0%)"}}));
}
