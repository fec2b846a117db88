// Several files saved as one: all new, or all as before, and never a temporary file left.
#include "toolbox/core/Paths.h"
#include "toolbox/core/SaveTogether.h"
#include "toolbox/testing/MemoryFileSystem.h"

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

}  // namespace

TEST(SaveTogether, AllChangesOrNone) {
    MemoryFileSystem filled;
    Fill(filled);
    const Disk before = Snapshot(filled);
    Disk batchStaysNew = before;
    batchStaysNew[kBatch] = {"batch", 0};
    struct Fault {
        unsigned operations;
        std::wstring path;
        unsigned long error = kErrorAccessDenied;
    };
    const struct {
        const char* name;
        std::vector<Fault> faults;
        std::optional<std::size_t> failed;
        std::vector<std::size_t> notPutBack;
        Disk after;
        unsigned long error = kErrorAccessDenied;  // the first fault's, whatever the clean-up met
    } cases[] = {
        {"no fault", {}, std::nullopt, {}, AllNew(), 0},
        {"earlier start file unreadable", {{kOpenOp, kAutoexec}}, 2, {}, before},
        {"temporary not made",
         {{kCreateOp, TemporaryPathFor(kAutoexec, L"*"), kErrorWriteProtect}},
         2,
         {},
         before,
         kErrorWriteProtect},
        {"temporary written short",
         {{kWriteOp, TemporaryPathFor(kBatch, L"*"), kErrorDiskFull}},
         1,
         {},
         before,
         kErrorDiskFull},
        {"temporary not closed", {{kCloseOp, TemporaryPathFor(kMsdos, L"*")}}, 0, {}, before},
        {"temporary without its attributes", {{kSetAttributesOp, TemporaryPathFor(kMsdos, L"*")}}, 0, {}, before},
        {"read-only target not cleared", {{kSetAttributesOp, kMsdos}}, 0, {}, before},
        {"start file not replaced",
         {{kRenameOp, kAutoexec, kErrorSharingViolation}},
         2,
         {},
         before,
         kErrorSharingViolation},
        {"old file not deleted", {{kDeleteOp, kOld}}, 3, {}, before},
        {"new batch file not taken back",
         {{kRenameOp, kAutoexec, kErrorSharingViolation}, {kDeleteOp, kBatch}},
         2,
         {1},
         batchStaysNew,
         kErrorSharingViolation},
    };
    for (const auto& c : cases) {
        MemoryFileSystem fs;
        Fill(fs);
        for (const Fault& fault : c.faults) fs.Fail(fault.operations, fault.path, -1, 0, fault.error);
        const SaveTogetherResult result = SaveTogether(fs, kChanges);
        EXPECT_EQ(result.failed, c.failed) << c.name;
        EXPECT_EQ(result.Saved(), !c.failed) << c.name;
        EXPECT_EQ(result.notPutBack, c.notPutBack) << c.name;
        EXPECT_EQ(result.error, c.error) << c.name;
        if (c.failed) {
            EXPECT_EQ(fs.LastError(), c.error) << c.name;
        }
        // The user's files stay as they were, and no temporary file of the save is left.
        EXPECT_EQ(Snapshot(fs), c.after) << c.name;
    }
}

TEST(SaveTogether, TargetsStayAsTheyWereUntilEveryNewContentIsReady) {
    Watching fs;
    Fill(fs);
    const Disk before = Snapshot(fs);
    EXPECT_TRUE(SaveTogether(fs, kChanges).Saved());
    ASSERT_EQ(fs.seen.size(), 3u);
    for (const Disk& seen : fs.seen) EXPECT_EQ(seen, before);
    EXPECT_EQ(Snapshot(fs), AllNew());
}
