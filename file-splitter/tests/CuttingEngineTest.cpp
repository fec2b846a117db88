#include "CuttingEngine.h"
#include "FakeDisks.h"
#include "MsgBoxCodes.h"
#include "Texts.h"

#include <gtest/gtest.h>

using namespace trenzo;
using namespace platform;

namespace {

const std::wstring kSource = L"C:\\Daten\\Archiv.zip";
const std::wstring kProgram = L"C:\\Trenzo\\ZULK.SYS";

std::string Pattern(std::size_t size) {
    std::string data(size, '\0');
    for (std::size_t i = 0; i < size; ++i) data[i] = static_cast<char>((i * 7919 + i / 251) & 0xFF);
    return data;
}

// Disks that the "user" changes at every disk prompt unless the test says otherwise.
struct Splitter : ::testing::Test {
    fakes::FakeDisks disks;
    fakes::ScriptedEvents events;
    SplitJob job{kSource, L"C:\\Daten\\", L"Archiv.zip", L"Archiv.zip", fakes::FakeDisks::kRoot, kProgram};
    std::uint64_t nextCapacity = 1457664;

    void SetUp() override {
        disks.outside[kProgram] = "MZ restore program";
        events.beforeAnswer = [this](const std::wstring& prompt) {
            if (prompt == texts::kNextDisk || prompt == texts::kNoSpace || prompt == texts::kRestoreFailed ||
                prompt == texts::kDiskHoldsPiece)
                disks.ChangeDisk(nextCapacity);
        };
    }
    SplitOutcome Run(const std::string& content) {
        disks.outside[kSource] = content;
        CuttingEngine engine(disks, events);
        return engine.Kopierer(job);
    }
    std::string Joined() const {
        std::string joined;
        for (const auto& disk : disks.AllDisks()) {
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

TEST(DiskLayout, PieceNames) {
    const std::pair<int, const wchar_t*> cases[] = {
        {1, L"ZulkMe01.sys"}, {2, L"ZulkMe02.sys"}, {99, L"ZulkMe99.sys"}, {100, L"ZulkMe00.sys"}, {101, L"ZulkMe01.sys"}};
    for (const auto& [disk, name] : cases) EXPECT_EQ(PieceName(disk), name) << disk;
}

TEST(DiskLayout, TrailerAndAutorunBytes) {
    const Trailer trailer{3000000, L"C:\\M\u00FCll\\", L"Gro\u00DF.zip", L"GRO\u00DF.ZIP"};
    EXPECT_EQ(TrailerBytes(trailer), "3000000\r\nC:\\M\xFCll\\\r\nGro\xDF.zip\r\nGRO\xDF.ZIP\r\n");
    const auto parsed = ParseTrailer(TrailerBytes(trailer));
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->length, 3000000u);
    EXPECT_EQ(parsed->folder, trailer.folder);
    EXPECT_EQ(parsed->storedName, trailer.storedName);
    EXPECT_EQ(parsed->commandName, trailer.commandName);
    for (const char* bad : {"", "12\r\nC:\\\r\na\r\n", "12\r\nC:\\\r\na\r\nb", "12\r\nC:\\\r\na\r\nb\r\nc\r\n", "-1\r\nC:\\\r\na\r\nb\r\n",
                            "1 2\r\nC:\\\r\na\r\nb\r\n", "99999999999999999999\r\nC:\\\r\na\r\nb\r\n"})
        EXPECT_FALSE(ParseTrailer(bad)) << bad;
    EXPECT_EQ(AutorunBytes(),
              "[autorun]\r\nopen = ZULK.exe\r\nshell\\install = &Datei wieder zusammensetzen\r\nshell\\install\\command = ZULK.exe\r\n");
}

TEST_F(Splitter, ThreeMillionBytesOnFloppies) {
    const std::string content = Pattern(3000000);
    ASSERT_EQ(Run(content), SplitOutcome::Finished);

    const auto all = disks.AllDisks();
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(Joined(), content);
    for (std::size_t i = 0; i + 1 < all.size(); ++i) {
        EXPECT_GE(all[i].Used() + kSmallestBlock, all[i].capacity) << "disk " << i + 1;
        EXPECT_TRUE(all[i].files.contains(PieceName(static_cast<int>(i) + 1)));
    }
    const std::string zulk = "MZ restore program" + TrailerBytes({3000000, L"C:\\Daten\\", L"Archiv.zip", L"Archiv.zip"});
    EXPECT_EQ(all[0].files.at(L"ZULK.EXE"), zulk);
    EXPECT_FALSE(all[0].files.contains(L"autorun.inf"));
    EXPECT_FALSE(all[1].files.contains(L"ZULK.EXE"));
    EXPECT_EQ(events.Prompts(), (std::vector<std::wstring>{texts::kNextDisk, texts::kNextDisk, texts::kFinished}));
    EXPECT_EQ(events.calls[0].style, vbOKCancel | vbExclamation);
    EXPECT_EQ(events.calls[2].style, vbInformation);
    EXPECT_EQ(events.progress.back(), 0.0f);
    EXPECT_FLOAT_EQ(events.progress[events.progress.size() - 2], 100.0f);
}

TEST_F(Splitter, EmptySourceWritesNothing) {
    ASSERT_EQ(Run(""), SplitOutcome::Finished);
    EXPECT_TRUE(disks.disk.files.empty());
    EXPECT_EQ(events.Prompts(), std::vector<std::wstring>{texts::kFinished});
}

TEST_F(Splitter, AutorunFileOnTheFirstDiskOnly) {
    job.autorun = true;
    ASSERT_EQ(Run(Pattern(2000000)), SplitOutcome::Finished);
    const auto all = disks.AllDisks();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].files.at(L"autorun.inf"), AutorunBytes());
    EXPECT_FALSE(all[1].files.contains(L"autorun.inf"));
}

TEST_F(Splitter, FailedAutorunIsDeletedAndReported) {
    job.autorun = true;
    disks.closeFailures[L"autorun.inf"] = 1;
    ASSERT_EQ(Run(Pattern(1000)), SplitOutcome::Finished);
    EXPECT_FALSE(disks.disk.files.contains(L"autorun.inf"));
    EXPECT_EQ(events.Prompts(), (std::vector<std::wstring>{texts::kAutorunFailed, texts::kFinished}));
    EXPECT_EQ(disks.disk.files.at(L"ZulkMe01.sys"), Pattern(1000));
}

TEST_F(Splitter, HundredthDiskWritesPieceZero) {
    disks.disk.capacity = 4096;
    nextCapacity = 4096;
    ASSERT_EQ(Run(Pattern(4096 * 100)), SplitOutcome::Finished);
    const auto all = disks.AllDisks();
    ASSERT_GE(all.size(), 101u);
    EXPECT_TRUE(all[99].files.contains(L"ZulkMe00.sys"));
    EXPECT_TRUE(all[100].files.contains(L"ZulkMe01.sys"));
    EXPECT_EQ(Joined().size(), 4096u * 100);
}

TEST_F(Splitter, LaterDiskThatTakesNothingIsReplacedUnderItsNumber) {
    nextCapacity = 0;  // the second disk is full
    events.beforeAnswer = [this](const std::wstring& prompt) {
        if (prompt == texts::kNextDisk) disks.ChangeDisk(0);
        if (prompt == texts::kNoSpace) disks.ChangeDisk(1457664);
    };
    const std::string content = Pattern(2000000);
    ASSERT_EQ(Run(content), SplitOutcome::Finished);
    const auto all = disks.AllDisks();
    ASSERT_EQ(all.size(), 3u);
    EXPECT_TRUE(all[1].files.empty());  // its empty piece was deleted
    EXPECT_TRUE(all[2].files.contains(L"ZulkMe02.sys"));
    EXPECT_EQ(Joined(), content);
    EXPECT_EQ(events.Prompts(), (std::vector<std::wstring>{texts::kNextDisk, texts::kNoSpace, texts::kFinished}));
}

TEST_F(Splitter, FirstDiskThatTakesNothingStartsTheRunAgain) {
    // The restore program fits, no piece does.
    disks.disk.capacity = 18 + TrailerBytes({5000, L"C:\\Daten\\", L"Archiv.zip", L"Archiv.zip"}).size();
    const std::string content = Pattern(5000);
    ASSERT_EQ(Run(content), SplitOutcome::Finished);
    const auto all = disks.AllDisks();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_TRUE(all[0].files.empty());  // restore program deleted with the empty piece
    EXPECT_TRUE(all[1].files.contains(L"ZULK.EXE"));
    EXPECT_EQ(all[1].files.at(L"ZulkMe01.sys"), content);
}

TEST_F(Splitter, CancelAtAPromptKeepsTheDisksAndEndsWithoutTheEndMessage) {
    events.answers = {vbCancel, vbNo, vbCancel, vbYes};
    events.beforeAnswer = nullptr;
    ASSERT_EQ(Run(Pattern(2000000)), SplitOutcome::Cancelled);
    EXPECT_EQ(events.Prompts(), (std::vector<std::wstring>{texts::kNextDisk, texts::kCancelQuestion, texts::kNextDisk,
                                                           texts::kCancelQuestion}));
    EXPECT_EQ(events.calls[1].style, vbYesNo | vbQuestion | vbDefaultButton2);
    EXPECT_TRUE(disks.disk.files.contains(L"ZulkMe01.sys"));
    EXPECT_EQ(events.progress.back(), 0.0f);
}

TEST_F(Splitter, ReadErrorEndsTheRunAsSuch) {
    disks.readFailsFrom = 200000;
    ASSERT_EQ(Run(Pattern(1000000)), SplitOutcome::Failed);
    EXPECT_EQ(events.Prompts(), std::vector<std::wstring>{texts::ReadError(kSource)});
    EXPECT_EQ(events.calls[0].style, vbCritical);
    EXPECT_EQ(disks.disk.files.at(L"ZulkMe01.sys").size(), 131072u);
}

TEST_F(Splitter, MissingSourceIsAReadError) {
    disks.outside.erase(kSource);
    CuttingEngine engine(disks, events);
    EXPECT_EQ(engine.Kopierer(job), SplitOutcome::Failed);
    EXPECT_EQ(events.Prompts(), std::vector<std::wstring>{texts::ReadError(kSource)});
}

TEST_F(Splitter, ShortWritesCountOnlyWhatWasWritten) {
    disks.shortWritesLeft = 3;
    const std::string content = Pattern(700000);
    ASSERT_EQ(Run(content), SplitOutcome::Finished);
    EXPECT_EQ(disks.disk.files.at(L"ZulkMe01.sys"), content);
    EXPECT_EQ(events.Prompts(), std::vector<std::wstring>{texts::kFinished});
}

TEST_F(Splitter, PieceThatCannotBeClosedDoesNotCount) {
    disks.closeFailures[L"ZulkMe01.sys"] = 1;
    const std::string content = Pattern(3000);
    ASSERT_EQ(Run(content), SplitOutcome::Finished);
    EXPECT_EQ(events.Prompts(), (std::vector<std::wstring>{texts::kNoSpace, texts::kFinished}));
    const auto all = disks.AllDisks();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_TRUE(all[0].files.empty());
    EXPECT_EQ(all[1].files.at(L"ZulkMe01.sys"), content);
    EXPECT_TRUE(all[1].files.contains(L"ZULK.EXE"));
}

TEST_F(Splitter, MissingRestoreProgramAsksUntilCancelled) {
    disks.outside.erase(kProgram);
    events.answers = {vbOK, vbCancel, vbYes};
    ASSERT_EQ(Run(Pattern(10)), SplitOutcome::Cancelled);
    EXPECT_EQ(events.Prompts(),
              (std::vector<std::wstring>{texts::kRestoreFailed, texts::kRestoreFailed, texts::kCancelQuestion}));
    EXPECT_FALSE(disks.disk.files.contains(L"ZULK.EXE"));
}

TEST_F(Splitter, ClearingLeavesDotNamesAndNeverADiskWithAPieceOfThisRun) {
    job.clearRoot = true;
    disks.disk.files = {{L"alt.txt", "x"}, {L".keep", "y"}};
    bool sameDiskAgain = true;
    events.beforeAnswer = [&](const std::wstring& prompt) {
        // The user first puts the same disk back, then a new one with old files on it.
        if (prompt == texts::kNextDisk && sameDiskAgain) {
            sameDiskAgain = false;
            return;
        }
        if (prompt == texts::kNextDisk || prompt == texts::kDiskHoldsPiece) {
            disks.ChangeDisk();
            disks.disk.files[L"ZulkMe01.sys"] = "old";
        }
    };
    const std::string content = Pattern(2000000);
    ASSERT_EQ(Run(content), SplitOutcome::Finished);
    const auto all = disks.AllDisks();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_FALSE(all[0].files.contains(L"alt.txt"));
    EXPECT_TRUE(all[0].files.contains(L".keep"));
    EXPECT_FALSE(all[1].files.contains(L"ZulkMe01.sys"));
    EXPECT_EQ(Joined(), content);
    EXPECT_EQ(events.Prompts(),
              (std::vector<std::wstring>{texts::kNextDisk, texts::kDiskHoldsPiece, texts::kFinished}));
}

TEST_F(Splitter, ClearingProblemRetriesOrStops) {
    job.clearRoot = true;
    disks.disk.files = {{L"alt.txt", "x"}};
    disks.deleteFailuresLeft = 2;
    events.answers = {vbOK, vbCancel, vbNo};
    ASSERT_EQ(Run(Pattern(100)), SplitOutcome::Finished);
    EXPECT_EQ(events.Prompts(), (std::vector<std::wstring>{texts::kDiskProblem, texts::kDiskProblem,
                                                           texts::kCancelQuestion, texts::kFinished}));
    EXPECT_FALSE(disks.disk.files.contains(L"alt.txt"));
}

TEST(TargetCheck, RefusesBeforeAnythingIsWritten) {
    fakes::FakeDisks disks;
    struct Case {
        const wchar_t* source;
        bool clear;
        DriveKind kind;
        const wchar_t* refusal;
    };
    const Case cases[] = {
        {L"C:\\a.zip", false, DriveKind::Fixed, L""},
        {L"C:\\a.zip", true, DriveKind::Removable, L""},
        {L"C:\\a.zip", true, DriveKind::Fixed, texts::kFormatOnlyRemovable},
        {L"C:\\a.zip", true, DriveKind::Network, texts::kFormatOnlyRemovable},
        {L"a:\\a.zip", false, DriveKind::Removable, texts::kSourceOnTarget},
        {L"A:\\a.zip", true, DriveKind::Removable, texts::kSourceOnTarget},
    };
    for (const auto& c : cases) {
        disks.kind = c.kind;
        SplitJob job{c.source, L"", L"", L"", L"A:\\", L"", c.clear};
        EXPECT_EQ(TargetRefusal(job, disks), c.refusal) << c.source << " " << c.clear;
    }
}
