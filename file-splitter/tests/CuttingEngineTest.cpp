#include "file-splitter/core/CuttingEngine.h"
#include "file-splitter/core/DiskLayout.h"
#include "file-splitter/core/Texts.h"
#include "file-splitter/tests/ScriptedEvents.h"
#include "platform/codes/MsgBoxCodes.h"
#include "toolbox/testing/MemoryFileSystem.h"

#include <gtest/gtest.h>

using namespace trenzo;
using namespace platform;
using namespace toolbox::testing;

namespace {

const std::wstring kSource = L"C:\\Daten\\Archiv.zip";
const std::wstring kProgram = L"C:\\Trenzo\\ZULK.SYS";
const std::wstring kRoot = L"A:\\";
constexpr std::uint64_t kFloppy = 1457664;

struct FloppyDisk {
    std::uint64_t capacity = kFloppy;
    std::map<std::wstring, std::string> files;  // names in the root
    std::uint64_t Used() const {
        std::uint64_t used = 0;
        for (const auto& [name, content] : files) used += content.size();
        return used;
    }
};

std::string Pattern(std::size_t size) {
    std::string data(size, '\0');
    for (std::size_t i = 0; i < size; ++i) data[i] = static_cast<char>((i * 7919 + i / 251) & 0xFF);
    return data;
}

// Disks in drive A: that the "user" changes at every disk prompt unless the test says otherwise.
struct Splitter : ::testing::Test {
    MemoryFileSystem disks;
    std::uint64_t capacity = kFloppy;  // of the disk in the drive
    std::vector<FloppyDisk> taken;     // disks the test took out, in order
    fakes::ScriptedEvents events;
    SplitJob job{kSource, L"C:\\Daten\\", L"Archiv.zip", L"Archiv.zip", kRoot, kProgram};
    std::uint64_t nextCapacity = kFloppy;

    void SetUp() override {
        disks.SetDrive(kRoot, toolbox::DriveKind::Removable, capacity);
        disks.AddFile(kProgram, "MZ restore program");
        events.beforeAnswer = [this](const std::wstring& prompt) {
            if (prompt == kNextDisk || prompt == kNoSpace || prompt == kRestoreFailed || prompt == kDiskHoldsPiece)
                ChangeDisk(nextCapacity);
        };
    }
    void SetCapacity(std::uint64_t bytes) {
        capacity = bytes;
        disks.SetCapacity(kRoot, bytes);
    }
    // Takes the disk out and puts in a fresh one of the given capacity.
    void ChangeDisk(std::uint64_t bytes = kFloppy) {
        taken.push_back({capacity, disks.TakeDisk(kRoot)});
        SetCapacity(bytes);
    }
    FloppyDisk Disk() const { return {capacity, disks.Files(kRoot)}; }
    // The disks in the order they were written, the one in the drive last.
    std::vector<FloppyDisk> AllDisks() const {
        auto all = taken;
        all.push_back(Disk());
        return all;
    }
    SplitOutcome Run(const std::string& content) {
        disks.AddFile(kSource, content);
        CuttingEngine engine(disks, events);
        return engine.Kopierer(job);
    }
    std::string Joined() const {
        std::string joined;
        for (const auto& disk : AllDisks()) {
            for (const auto& [name, content] : disk.files)
                if (name.starts_with(L"ZulkMe")) joined += content;
        }
        return joined;
    }
    int Count(const std::wstring& prompt) const {
        const auto prompts = events.Prompts();
        return static_cast<int>(std::count(prompts.begin(), prompts.end(), prompt));
    }
};

}  // namespace

TEST_F(Splitter, ThreeMillionBytesOnFloppies) {
    const std::string content = Pattern(3000000);
    ASSERT_EQ(Run(content), SplitOutcome::Finished);

    const auto all = AllDisks();
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(Joined(), content);
    for (std::size_t i = 0; i + 1 < all.size(); ++i) {
        EXPECT_GE(all[i].Used() + kSmallestBlock, all[i].capacity) << "disk " << i + 1;
        EXPECT_TRUE(all[i].files.contains(PieceName(static_cast<int>(i) + 1)));
    }
    const std::string zulk =
        "MZ restore program" + TrailerBytes({3000000, L"C:\\Daten\\", L"Archiv.zip", L"Archiv.zip"});
    EXPECT_EQ(all[0].files.at(L"ZULK.EXE"), zulk);
    EXPECT_FALSE(all[0].files.contains(L"autorun.inf"));
    EXPECT_FALSE(all[1].files.contains(L"ZULK.EXE"));
    EXPECT_EQ(events.Prompts(), (std::vector<std::wstring>{kNextDisk, kNextDisk, kFinished}));
    EXPECT_EQ(events.calls[0].style, vbOKCancel | vbExclamation);
    EXPECT_EQ(events.calls[2].style, vbInformation);
    EXPECT_EQ(events.progress.back(), 0.0f);
    EXPECT_FLOAT_EQ(events.progress[events.progress.size() - 2], 100.0f);
}

TEST_F(Splitter, EmptySourceWritesNothing) {
    ASSERT_EQ(Run(""), SplitOutcome::Finished);
    EXPECT_TRUE(Disk().files.empty());
    EXPECT_EQ(events.Prompts(), std::vector<std::wstring>{kFinished});
}

TEST_F(Splitter, AutorunFileOnTheFirstDiskOnly) {
    job.autorun = true;
    ASSERT_EQ(Run(Pattern(2000000)), SplitOutcome::Finished);
    const auto all = AllDisks();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].files.at(L"autorun.inf"), AutorunBytes());
    EXPECT_FALSE(all[1].files.contains(L"autorun.inf"));
}

TEST_F(Splitter, FailedAutorunIsDeletedAndReported) {
    job.autorun = true;
    disks.Fail(kCloseOp, kRoot + L"autorun.inf", 1);
    ASSERT_EQ(Run(Pattern(1000)), SplitOutcome::Finished);
    EXPECT_FALSE(Disk().files.contains(L"autorun.inf"));
    EXPECT_EQ(events.Prompts(), (std::vector<std::wstring>{kAutorunFailed, kFinished}));
    EXPECT_EQ(Disk().files.at(L"ZulkMe01.sys"), Pattern(1000));
}

TEST_F(Splitter, HundredthDiskWritesPieceZero) {
    SetCapacity(4096);
    nextCapacity = 4096;
    ASSERT_EQ(Run(Pattern(4096 * 100)), SplitOutcome::Finished);
    const auto all = AllDisks();
    ASSERT_GE(all.size(), 101u);
    EXPECT_TRUE(all[99].files.contains(L"ZulkMe00.sys"));
    EXPECT_TRUE(all[100].files.contains(L"ZulkMe01.sys"));
    EXPECT_EQ(Joined().size(), 4096u * 100);
}

TEST_F(Splitter, LaterDiskThatTakesNothingIsReplacedUnderItsNumber) {
    nextCapacity = 0;  // the second disk is full
    events.beforeAnswer = [this](const std::wstring& prompt) {
        if (prompt == kNextDisk) ChangeDisk(0);
        if (prompt == kNoSpace) ChangeDisk(1457664);
    };
    const std::string content = Pattern(2000000);
    ASSERT_EQ(Run(content), SplitOutcome::Finished);
    const auto all = AllDisks();
    ASSERT_EQ(all.size(), 3u);
    EXPECT_TRUE(all[1].files.empty());  // its empty piece was deleted
    EXPECT_TRUE(all[2].files.contains(L"ZulkMe02.sys"));
    EXPECT_EQ(Joined(), content);
    EXPECT_EQ(events.Prompts(), (std::vector<std::wstring>{kNextDisk, kNoSpace, kFinished}));
}

TEST_F(Splitter, FirstDiskThatTakesNothingStartsTheRunAgain) {
    // The restore program fits, no piece does.
    SetCapacity(18 + TrailerBytes({5000, L"C:\\Daten\\", L"Archiv.zip", L"Archiv.zip"}).size());
    const std::string content = Pattern(5000);
    ASSERT_EQ(Run(content), SplitOutcome::Finished);
    const auto all = AllDisks();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_TRUE(all[0].files.empty());  // restore program deleted with the empty piece
    EXPECT_TRUE(all[1].files.contains(L"ZULK.EXE"));
    EXPECT_EQ(all[1].files.at(L"ZulkMe01.sys"), content);
}

TEST_F(Splitter, CancelAtAPromptKeepsTheDisksAndEndsWithoutTheEndMessage) {
    events.answers = {vbCancel, vbNo, vbCancel, vbYes};
    events.beforeAnswer = nullptr;
    ASSERT_EQ(Run(Pattern(2000000)), SplitOutcome::Cancelled);
    EXPECT_EQ(events.Prompts(), (std::vector<std::wstring>{kNextDisk, kCancelQuestion, kNextDisk, kCancelQuestion}));
    EXPECT_EQ(events.calls[1].style, vbYesNo | vbQuestion | vbDefaultButton2);
    EXPECT_TRUE(Disk().files.contains(L"ZulkMe01.sys"));
    EXPECT_EQ(events.progress.back(), 0.0f);
}

TEST_F(Splitter, ReadErrorEndsTheRunAsSuch) {
    disks.Fail(kReadOp, kSource, -1, 200000);
    ASSERT_EQ(Run(Pattern(1000000)), SplitOutcome::Failed);
    EXPECT_EQ(events.Prompts(), std::vector<std::wstring>{ReadError(kSource)});
    EXPECT_EQ(events.calls[0].style, vbCritical);
    EXPECT_EQ(Disk().files.at(L"ZulkMe01.sys").size(), 131072u);
}

TEST_F(Splitter, MissingSourceIsAReadError) {
    disks.Delete(kSource);
    CuttingEngine engine(disks, events);
    EXPECT_EQ(engine.Kopierer(job), SplitOutcome::Failed);
    EXPECT_EQ(events.Prompts(), std::vector<std::wstring>{ReadError(kSource)});
}

TEST_F(Splitter, ShortWritesCountOnlyWhatWasWritten) {
    disks.Fail(kWriteOp, kRoot + L"ZulkMe01.sys", 3);  // fewer bytes than asked although there is room
    const std::string content = Pattern(700000);
    ASSERT_EQ(Run(content), SplitOutcome::Finished);
    EXPECT_EQ(Disk().files.at(L"ZulkMe01.sys"), content);
    EXPECT_EQ(events.Prompts(), std::vector<std::wstring>{kFinished});
}

TEST_F(Splitter, PieceThatCannotBeClosedDoesNotCount) {
    disks.Fail(kCloseOp, kRoot + L"ZulkMe01.sys", 1);
    const std::string content = Pattern(3000);
    ASSERT_EQ(Run(content), SplitOutcome::Finished);
    EXPECT_EQ(events.Prompts(), (std::vector<std::wstring>{kNoSpace, kFinished}));
    const auto all = AllDisks();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_TRUE(all[0].files.empty());
    EXPECT_EQ(all[1].files.at(L"ZulkMe01.sys"), content);
    EXPECT_TRUE(all[1].files.contains(L"ZULK.EXE"));
}

TEST_F(Splitter, MissingRestoreProgramAsksUntilCancelled) {
    disks.Delete(kProgram);
    events.answers = {vbOK, vbCancel, vbYes};
    ASSERT_EQ(Run(Pattern(10)), SplitOutcome::Cancelled);
    EXPECT_EQ(events.Prompts(), (std::vector<std::wstring>{kRestoreFailed, kRestoreFailed, kCancelQuestion}));
    EXPECT_FALSE(Disk().files.contains(L"ZULK.EXE"));
}

TEST_F(Splitter, ClearingLeavesDotNamesAndNeverADiskWithAPieceOfThisRun) {
    job.clearRoot = true;
    disks.AddFile(kRoot + L"alt.txt", "x");
    disks.AddFile(kRoot + L".keep", "y");
    bool sameDiskAgain = true;
    events.beforeAnswer = [&](const std::wstring& prompt) {
        // The user first puts the same disk back, then a new one with old files on it.
        if (prompt == kNextDisk && sameDiskAgain) {
            sameDiskAgain = false;
            return;
        }
        if (prompt == kNextDisk || prompt == kDiskHoldsPiece) {
            ChangeDisk();
            disks.AddFile(kRoot + L"ZulkMe01.sys", "old");
        }
    };
    const std::string content = Pattern(2000000);
    ASSERT_EQ(Run(content), SplitOutcome::Finished);
    const auto all = AllDisks();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_FALSE(all[0].files.contains(L"alt.txt"));
    EXPECT_TRUE(all[0].files.contains(L".keep"));
    EXPECT_FALSE(all[1].files.contains(L"ZulkMe01.sys"));
    EXPECT_EQ(Joined(), content);
    EXPECT_EQ(events.Prompts(), (std::vector<std::wstring>{kNextDisk, kDiskHoldsPiece, kFinished}));
}

TEST_F(Splitter, ClearingProblemRetriesOrStops) {
    job.clearRoot = true;
    disks.AddFile(kRoot + L"alt.txt", "x");
    disks.Fail(kDeleteOp, {}, 2);
    events.answers = {vbOK, vbCancel, vbNo};
    ASSERT_EQ(Run(Pattern(100)), SplitOutcome::Finished);
    EXPECT_EQ(events.Prompts(), (std::vector<std::wstring>{kDiskProblem, kDiskProblem, kCancelQuestion, kFinished}));
    EXPECT_FALSE(Disk().files.contains(L"alt.txt"));
}

TEST(TargetCheck, RefusesBeforeAnythingIsWritten) {
    MemoryFileSystem disks;
    struct Case {
        const wchar_t* source;
        bool clear;
        DriveKind kind;
        const wchar_t* refusal;
    };
    const Case cases[] = {
        {L"C:\\a.zip", false, DriveKind::Fixed, L""},
        {L"C:\\a.zip", true, DriveKind::Removable, L""},
        {L"C:\\a.zip", true, DriveKind::Fixed, kFormatOnlyRemovable},
        {L"C:\\a.zip", true, DriveKind::Network, kFormatOnlyRemovable},
        {L"a:\\a.zip", false, DriveKind::Removable, kSourceOnTarget},
        {L"A:\\a.zip", true, DriveKind::Removable, kSourceOnTarget},
    };
    for (const auto& c : cases) {
        disks.SetDrive(kRoot, c.kind);
        SplitJob job{c.source, L"", L"", L"", L"A:\\", L"", c.clear};
        EXPECT_EQ(TargetRefusal(job, disks), c.refusal) << c.source << " " << c.clear;
    }
}
