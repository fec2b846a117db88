// Several files saved as one: all new, or all as before, when a change fails and when the save
// is stopped half-way and mended at the next start; the user's files stay as they are.
#include "platform/files/TemporaryName.h"
#include "toolbox/core/Cp1252.h"
#include "toolbox/core/SaveTogether.h"
#include "toolbox/testing/MemoryFileSystem.h"
#include "toolbox/testing/Stopping.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <utility>

using namespace toolbox;
using namespace toolbox::testing;

namespace {

constexpr unsigned kRhs = kReadOnly | kHidden | kSystem;
const std::wstring kMsdos = L"C:\\MSDOS.SYS", kBatch = L"C:\\WINZUZZO.BAT", kAutoexec = L"C:\\AUTOEXEC.BAT",
                   kOld = L"C:\\OLD.TXT";

using Disk = std::map<std::wstring, std::pair<std::string, unsigned>>;  // path: content, attributes

Disk Snapshot(const MemoryFileSystem& fs) {
    Disk disk;
    for (const std::wstring& path : fs.Paths()) disk[path] = {fs.Content(path), fs.Find(path)->attributes};
    return disk;
}

// Files of the user's beside the targets, read-only, named as temporary files were once named.
const Disk kUsersFiles = {{L"C:\\~MSDOS.SYS.neu", {"user 1", kReadOnly}},
                          {L"C:\\~WINZUZZO.BAT.neu", {"user 2", kReadOnly}},
                          {L"C:\\~AUTOEXEC.BAT.neu", {"user 3", kReadOnly}},
                          {L"C:\\~OLD.TXT.neu", {"user 4", kReadOnly}}};

// A system file, a new batch file, a hidden start file and a read-only file that goes; beside
// them the user's files.
void Fill(MemoryFileSystem& fs) {
    fs.AddFile(kMsdos, "old msdos", MemoryFileSystem::kDefaultTime, kRhs);
    fs.AddFile(kAutoexec, "old autoexec", MemoryFileSystem::kDefaultTime, kHidden);
    fs.AddFile(kOld, "old", MemoryFileSystem::kDefaultTime, kReadOnly);
    for (const auto& [path, file] : kUsersFiles)
        fs.AddFile(path, file.first, MemoryFileSystem::kDefaultTime, file.second);
}

const std::vector<FileChange> kChanges = {
    {kMsdos, "new msdos", kRhs}, {kBatch, "batch", 0}, {kAutoexec, "new autoexec", kHidden}, {kOld, std::nullopt}};

Disk AllNew() {
    Disk disk = kUsersFiles;
    disk.insert({{kMsdos, {"new msdos", kRhs}}, {kBatch, {"batch", 0}}, {kAutoexec, {"new autoexec", kHidden}}});
    return disk;
}

// Records what the disk looked like, but for the save's own new files, whenever one was created.
class Watching : public MemoryFileSystem {
public:
    std::unique_ptr<OutputFile> CreateNew(const std::wstring& path) override {
        Disk targets = Snapshot(*this);
        for (const std::wstring& ours : made) targets.erase(ours);
        seen.push_back(std::move(targets));
        made.push_back(path);
        return MemoryFileSystem::CreateNew(path);
    }
    std::vector<Disk> seen;
    std::vector<std::wstring> made;
};

const std::wstring kPlan = L"C:\\~MSDOS.SYS.plan";

}  // namespace

TEST(SaveTogether, AllChangesOrNone) {
    MemoryFileSystem filled;
    Fill(filled);
    const Disk before = Snapshot(filled);
    struct Fault {
        unsigned operations;
        std::wstring path;
        unsigned long error = kErrorAccessDenied;
        int times = -1;
    };
    const struct {
        const char* name;
        std::vector<Fault> faults;
        std::optional<std::size_t> failed;
        std::vector<std::size_t> notPutBack;
        unsigned long error = kErrorAccessDenied;  // the first fault's, whatever the clean-up met
        Mended mended = Mended::Nothing;           // at the next start
    } cases[] = {
        {"no fault", {}, std::nullopt, {}, 0},
        {"earlier start file unreadable", {{kOpenOp, kAutoexec}}, 2, {}},
        {"earlier start file not copied",
         {{kCreateOp, platform::TemporaryPathFor(kAutoexec, L"*"), kErrorWriteProtect}},
         2,
         {},
         kErrorWriteProtect},
        {"temporary written short",
         {{kWriteOp, platform::TemporaryPathFor(kBatch, L"*"), kErrorDiskFull}},
         1,
         {},
         kErrorDiskFull},
        {"temporary not closed", {{kCloseOp, platform::TemporaryPathFor(kMsdos, L"*")}}, 0, {}},
        {"temporary without its attributes", {{kSetAttributesOp, platform::TemporaryPathFor(kMsdos, L"*")}}, 0, {}},
        {"read-only target not cleared", {{kSetAttributesOp, kMsdos}}, 0, {}},
        {"start file not replaced", {{kRenameOp, kAutoexec, kErrorSharingViolation}}, 2, {}, kErrorSharingViolation},
        {"old file not deleted", {{kDeleteOp, kOld}}, 3, {}},
        // The new batch file stays for now; the record tells the next start to take it back.
        {"new batch file not taken back",
         {{kRenameOp, kAutoexec, kErrorSharingViolation, 1}, {kDeleteOp, kBatch, kErrorAccessDenied, 1}},
         2,
         {1},
         kErrorSharingViolation,
         Mended::PutBack},
    };
    for (const auto& c : cases) {
        MemoryFileSystem fs;
        Fill(fs);
        for (const Fault& fault : c.faults) fs.Fail(fault.operations, fault.path, fault.times, 0, fault.error);
        const SaveTogetherResult result = SaveTogether(fs, kChanges);
        EXPECT_EQ(result.failed, c.failed) << c.name;
        EXPECT_EQ(result.Saved(), !c.failed) << c.name;
        EXPECT_EQ(result.notPutBack, c.notPutBack) << c.name;
        EXPECT_EQ(result.error, c.error) << c.name;
        if (c.failed) {
            EXPECT_EQ(fs.LastError(), c.error) << c.name;
        }
        EXPECT_EQ(fs.Exists(kPlan), c.mended != Mended::Nothing) << c.name;
        EXPECT_EQ(MendStoppedSave(fs, kMsdos).outcome, c.mended) << c.name;
        // The user's files stay as they were, and no temporary file of the save is left.
        EXPECT_EQ(Snapshot(fs), c.failed ? before : AllNew()) << c.name;
    }
}

TEST(SaveTogether, TargetsStayAsTheyWereUntilEveryNewContentIsReady) {
    Watching fs;
    Fill(fs);
    const Disk before = Snapshot(fs);
    EXPECT_TRUE(SaveTogether(fs, kChanges).Saved());
    ASSERT_EQ(fs.seen.size(), 7u);  // three copies of what was, three new contents, the record
    for (const Disk& seen : fs.seen) EXPECT_EQ(seen, before);
    EXPECT_EQ(Snapshot(fs), AllNew());
}

// The save stopped after each of its steps, and the program started again: the targets are all
// as before or all new. From the moment its record is in place the start finishes the save and
// removes the record and the temporary files it names; what a save stopped before that had
// written stays as the ordinary files it now is.
TEST(SaveTogether, AStoppedSaveIsMendedAtTheNextStart) {
    const std::vector<std::string> steps = {
        // MSDOS.SYS: a copy of what it holds, then its new content, each with its attributes
        "CreateNew", "Write", "Close", "SetAttributes", "CreateNew", "Write", "Close", "SetAttributes",
        // the new batch file
        "CreateNew", "Write", "Close",
        // the start file: a copy and its new content
        "CreateNew", "Write", "Close", "SetAttributes", "CreateNew", "Write", "Close", "SetAttributes",
        // a copy of the read-only file that goes
        "CreateNew", "Write", "Close", "SetAttributes",
        // the record, written and moved to its name
        "CreateNew", "Write", "Close", "Rename",
        // the replacements: MSDOS.SYS loses its read-only attribute first, and so does the file that goes
        "SetAttributes", "Replace", "Replace", "Replace", "SetAttributes", "Delete",
        // the copies of what was go (a read-only one made writable), then the record
        "SetAttributes", "Delete", "Delete", "SetAttributes", "Delete", "Delete"};
    constexpr std::size_t kRecordInPlace = 27;
    ASSERT_EQ(steps[kRecordInPlace - 1], "Rename");
    for (std::size_t stop = 0; stop <= steps.size(); ++stop) {
        SCOPED_TRACE(stop);
        Stopping<MemoryFileSystem> fs;
        Fill(fs);
        const Disk before = Snapshot(fs);
        fs.changesLeft = static_cast<int>(stop);
        try {
            EXPECT_TRUE(SaveTogether(fs, kChanges).Saved());
            EXPECT_EQ(fs.changes, steps);
        } catch (Stopped) {
            EXPECT_EQ(fs.changes, std::vector<std::string>(steps.begin(), steps.begin() + stop));
        }
        fs.changesLeft = -1;

        const bool planned = stop >= kRecordInPlace && stop < steps.size();
        const MendResult mended = MendStoppedSave(fs, kMsdos);
        EXPECT_EQ(mended.outcome, planned ? Mended::Finished : Mended::Nothing);
        Disk after = Snapshot(fs);
        for (const std::wstring& made : fs.created) after.erase(made);  // leftovers of a save stopped early
        EXPECT_EQ(after, stop >= kRecordInPlace ? AllNew() : before);
        if (stop >= kRecordInPlace) {
            EXPECT_EQ(Snapshot(fs), AllNew());
        }
        EXPECT_TRUE(SaveTogether(fs, kChanges).Saved());  // and the next save goes
    }
}

// What the record says, and the start that cannot finish: a new content that is missing or
// damaged has every target put back, and when an earlier one is missing too nothing is touched.
TEST(SaveTogether, TheStartFinishesOnlyWithEveryNewContentComplete) {
    const struct {
        const char* name;
        const char* freshMsdos;    // what the new MSDOS.SYS's temporary file holds; nullptr: gone
        const char* earlierBatch;  // likewise for the copy of the old batch file
        Mended mended;
        const char* msdos;
        const char* batch;
    } cases[] = {
        {"complete", "new msdos", "old batch", Mended::Finished, "new msdos", "new batch"},
        {"new content missing", nullptr, "old batch", Mended::PutBack, "old msdos", "old batch"},
        {"new content damaged", "new ms", "old batch", Mended::PutBack, "old msdos", "old batch"},
        {"both ways missing", nullptr, nullptr, Mended::Failed, "old msdos", "new batch"},
    };
    // Stopped after its second replacement: the batch file is new, MSDOS.SYS not yet.
    const std::vector<FileChange> changes = {{kBatch, "new batch", 0}, {kMsdos, "new msdos", kRhs}};
    for (const auto& c : cases) {
        Stopping<MemoryFileSystem> fs;
        fs.AddFile(kMsdos, "old msdos", MemoryFileSystem::kDefaultTime, kRhs);
        fs.AddFile(kBatch, "old batch");
        fs.changesLeft = 19;
        EXPECT_THROW(SaveTogether(fs, changes), Stopped);
        fs.changesLeft = -1;
        ASSERT_EQ(fs.changes.back(), "Replace") << c.name;
        const std::wstring record = SavePlanPathFor(kBatch);
        const std::string text = *fs.ReadWhole(record);
        const std::vector<std::wstring> temporaries = fs.Paths(L"C:\\~*.neu");
        ASSERT_EQ(temporaries.size(), 3u) << c.name;  // the batch file's copy, MSDOS.SYS's copy and new content
        auto named = [&](const std::wstring& temporary) { return text.find(ToCp1252(temporary)) != std::string::npos; };
        for (const std::wstring& temporary : temporaries) EXPECT_TRUE(named(temporary)) << c.name;
        EXPECT_TRUE(text.starts_with("[Gemeinsames Speichern]\r\nDatei=C:\\WINZUZZO.BAT\r\nNeu=C:\\~WINZUZZO.BAT."))
            << text;
        for (const std::wstring& temporary : temporaries) {
            if (fs.Content(temporary) == "new msdos") {
                if (c.freshMsdos) fs.AddFile(temporary, c.freshMsdos, MemoryFileSystem::kDefaultTime, kRhs);
                if (!c.freshMsdos) fs.MakeWritable(temporary), fs.Delete(temporary);
            }
            if (fs.Content(temporary) == "old batch" && !c.earlierBatch) fs.Delete(temporary);
        }

        const MendResult mended = MendStoppedSave(fs, kBatch);
        EXPECT_EQ(mended.outcome, c.mended) << c.name;
        EXPECT_EQ(fs.Content(kMsdos), c.msdos) << c.name;
        EXPECT_EQ(fs.Find(kMsdos)->attributes, kRhs) << c.name;
        EXPECT_EQ(fs.Content(kBatch), c.batch) << c.name;
        EXPECT_EQ(fs.Exists(record), c.mended == Mended::Failed) << c.name;
        if (c.mended == Mended::Failed) {
            EXPECT_TRUE(PathLike(L"C:\\~MSDOS.SYS.*.neu", mended.failedFile)) << c.name;
            EXPECT_EQ(mended.error, kErrorFileNotFound) << c.name;
        } else {
            EXPECT_EQ(fs.Paths(), (std::vector<std::wstring>{kMsdos, kBatch})) << c.name;
        }
    }
}

// The record's name is fixed, so a file of the user's may have it: the save is refused and
// changes nothing, and the start leaves the file alone.
TEST(SaveTogether, AFileOfTheRecordsNameIsTheUsers) {
    MemoryFileSystem fs;
    Fill(fs);
    fs.AddFile(kPlan, "[Gemeinsames Speichern] meine Notizen", MemoryFileSystem::kDefaultTime, kReadOnly);
    const Disk before = Snapshot(fs);
    const SaveTogetherResult result = SaveTogether(fs, kChanges);
    EXPECT_FALSE(result.Saved());
    EXPECT_TRUE(result.planFailed);
    EXPECT_FALSE(result.failed);
    EXPECT_EQ(result.error, kErrorFileExists);
    EXPECT_EQ(Snapshot(fs), before);
    EXPECT_EQ(MendStoppedSave(fs, kMsdos).outcome, Mended::Nothing);
    EXPECT_EQ(Snapshot(fs), before);
    fs.Fail(kOpenOp, kPlan, 1, 0, kErrorSharingViolation);
    const MendResult unread = MendStoppedSave(fs, kMsdos);
    EXPECT_EQ(unread.outcome, Mended::Failed);
    EXPECT_EQ(unread.failedFile, kPlan);
    EXPECT_EQ(unread.error, kErrorSharingViolation);
    EXPECT_EQ(SavePlanPathFor(L"D:\\R\\msdos.sys"), L"D:\\R\\~msdos.sys.plan");
}

// A path the record's code page cannot spell comes back whole from it.
TEST(SaveTogether, TheRecordKeepsEveryCharacterOfAPath) {
    const std::wstring folder = L"C:\\\u03A9 <\u20AC>\\";
    const std::vector<FileChange> changes = {{folder + L"A.TXT", "a", 0}, {folder + L"B.TXT", "b", 0}};
    Stopping<MemoryFileSystem> fs;
    fs.AddFolder(folder);
    fs.changesLeft = 10;  // two new contents and the record in place
    EXPECT_THROW(SaveTogether(fs, changes), Stopped);
    fs.changesLeft = -1;
    const std::string text = *fs.ReadWhole(SavePlanPathFor(changes[0].path));
    EXPECT_NE(text.find("Datei=C:\\<3A9> <3C>\x80>\\A.TXT\r\n"), std::string::npos) << text;
    EXPECT_EQ(MendStoppedSave(fs, changes[0].path).outcome, Mended::Finished);
    EXPECT_EQ(fs.Files(folder), (std::map<std::wstring, std::string>{{L"A.TXT", "a"}, {L"B.TXT", "b"}}));
}
