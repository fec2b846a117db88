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

// A system file, a new batch file, a hidden start file and a read-only file that goes.
void Fill(MemoryFileSystem& fs) {
    fs.AddFile(kMsdos, "old msdos", MemoryFileSystem::kDefaultTime, kRhs);
    fs.AddFile(kAutoexec, "old autoexec", MemoryFileSystem::kDefaultTime, kHidden);
    fs.AddFile(kOld, "old", MemoryFileSystem::kDefaultTime, kReadOnly);
}

const std::vector<FileChange> kChanges = {
    {kMsdos, "new msdos", kRhs}, {kBatch, "batch", 0}, {kAutoexec, "new autoexec", kHidden}, {kOld, std::nullopt}};

const Disk kAllNew = {{kMsdos, {"new msdos", kRhs}}, {kBatch, {"batch", 0}}, {kAutoexec, {"new autoexec", kHidden}}};

// Records what the targets looked like whenever a file was created.
class Watching : public MemoryFileSystem {
public:
    std::unique_ptr<OutputFile> Create(const std::wstring& path) override {
        Disk targets = Snapshot(*this);
        std::erase_if(targets, [](const auto& file) { return IsTemporaryName(file.first.substr(3)); });
        seen.push_back(std::move(targets));
        return MemoryFileSystem::Create(path);
    }
    std::vector<Disk> seen;
};

}  // namespace

TEST(SaveTogether, AllChangesOrNone) {
    MemoryFileSystem filled;
    Fill(filled);
    const Disk before = Snapshot(filled);
    Disk batchStaysNew = before;
    batchStaysNew[kBatch] = {"batch", 0};
    const struct {
        const char* name;
        std::function<void(MemoryFileSystem&)> fault;
        std::optional<std::size_t> failed;
        std::vector<std::size_t> notPutBack;
        Disk after;
    } cases[] = {
        {"no fault", [](MemoryFileSystem&) {}, std::nullopt, {}, kAllNew},
        {"earlier start file unreadable", [](MemoryFileSystem& fs) { fs.Fail(kOpenOp, kAutoexec); }, 2, {}, before},
        {"temporary not made",
         [](MemoryFileSystem& fs) { fs.Fail(kCreateOp, TemporaryPathFor(kAutoexec)); },
         2,
         {},
         before},
        {"temporary written short",
         [](MemoryFileSystem& fs) { fs.Fail(kWriteOp, TemporaryPathFor(kBatch)); },
         1,
         {},
         before},
        {"temporary not closed",
         [](MemoryFileSystem& fs) { fs.Fail(kCloseOp, TemporaryPathFor(kMsdos)); },
         0,
         {},
         before},
        {"temporary without its attributes",
         [](MemoryFileSystem& fs) { fs.Fail(kSetAttributesOp, TemporaryPathFor(kMsdos)); },
         0,
         {},
         before},
        {"read-only target not cleared",
         [](MemoryFileSystem& fs) { fs.Fail(kSetAttributesOp, kMsdos); },
         0,
         {},
         before},
        {"start file not replaced", [](MemoryFileSystem& fs) { fs.Fail(kRenameOp, kAutoexec); }, 2, {}, before},
        {"old file not deleted", [](MemoryFileSystem& fs) { fs.Fail(kDeleteOp, kOld); }, 3, {}, before},
        {"new batch file not taken back",
         [](MemoryFileSystem& fs) {
             fs.Fail(kRenameOp, kAutoexec);
             fs.Fail(kDeleteOp, kBatch);
         },
         2,
         {1},
         batchStaysNew},
    };
    for (const auto& c : cases) {
        MemoryFileSystem fs;
        Fill(fs);
        c.fault(fs);
        const SaveTogetherResult result = SaveTogether(fs, kChanges);
        EXPECT_EQ(result.failed, c.failed) << c.name;
        EXPECT_EQ(result.Saved(), !c.failed) << c.name;
        EXPECT_EQ(result.notPutBack, c.notPutBack) << c.name;
        EXPECT_EQ(Snapshot(fs), c.after) << c.name;  // no temporary file either
    }
}

TEST(SaveTogether, TargetsStayAsTheyWereUntilEveryNewContentIsReady) {
    Watching fs;
    Fill(fs);
    // What a save stopped half-way left: a temporary file with the attributes of a system file.
    fs.AddFile(TemporaryPathFor(kMsdos), "half", MemoryFileSystem::kDefaultTime, kRhs);
    Disk before = Snapshot(fs);
    before.erase(TemporaryPathFor(kMsdos));
    EXPECT_TRUE(SaveTogether(fs, kChanges).Saved());
    ASSERT_EQ(fs.seen.size(), 3u);
    for (const Disk& seen : fs.seen) EXPECT_EQ(seen, before);
    EXPECT_EQ(Snapshot(fs), kAllNew);
}
