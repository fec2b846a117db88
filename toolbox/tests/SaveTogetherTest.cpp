// Several files saved as one: all new, or all as before, when a change fails and when the save
// is stopped half-way and mended at the next start; the user's files stay as they are.
#include "platform/files/TemporaryName.h"
#include "toolbox/core/Cp1252.h"
#include "toolbox/core/SaveTogether.h"
#include "toolbox/testing/MemoryFileSystem.h"
#include "toolbox/testing/SaveRecord.h"
#include "toolbox/testing/Stopping.h"

#include <gtest/gtest.h>

#include <algorithm>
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

const std::vector<std::wstring> kTargets = {kMsdos, kBatch, kAutoexec, kOld};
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

// The changes of a save of kChanges, in their order.
const std::vector<std::string> kSteps = {
    // MSDOS.SYS: a copy of what it holds, then its new content, both without attributes
    "CreateNew", "Write", "Close", "CreateNew", "Write", "Close",
    // the new batch file
    "CreateNew", "Write", "Close",
    // the start file: a copy and its new content
    "CreateNew", "Write", "Close", "CreateNew", "Write", "Close",
    // a copy of the read-only file that goes
    "CreateNew", "Write", "Close",
    // the record, written and moved to its name
    "CreateNew", "Write", "Close", "Rename",
    // the replacements, each target given its attributes: MSDOS.SYS loses its read-only
    // attribute first, and so does the file that goes
    "SetAttributes", "Replace", "SetAttributes", "Replace", "Replace", "SetAttributes", "SetAttributes", "Delete",
    // the copies of what was go, then the record
    "Delete", "Delete", "Delete", "Delete"};
// The number of changes up to the record in place, and up to the last replacement.
constexpr std::size_t kRecordInPlace = 22, kAllReplaced = 30;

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
        // The start file takes its new content but not its attributes: it is put back too.
        {"target without its attributes", {{kSetAttributesOp, kAutoexec, kErrorAccessDenied, 1}}, 2, {}},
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
            // The file that failed: the target, or its temporary file when the fault hit that.
            const std::wstring& target = kChanges[*c.failed].path;
            if (c.faults[0].path.find(L'*') == std::wstring::npos) {
                EXPECT_EQ(result.errorFile, target) << c.name;
            } else {
                EXPECT_TRUE(platform::IsTemporaryPathFor(target, result.errorFile)) << c.name;
            }
        }
        EXPECT_EQ(fs.Exists(kPlan), c.mended != Mended::Nothing) << c.name;
        EXPECT_EQ(MendStoppedSave(fs, kTargets).outcome, c.mended) << c.name;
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
    ASSERT_EQ(kSteps[kRecordInPlace - 1], "Rename");
    ASSERT_EQ(kSteps[kAllReplaced - 1], "Delete");
    for (std::size_t stop = 0; stop <= kSteps.size(); ++stop) {
        SCOPED_TRACE(stop);
        Stopping<MemoryFileSystem> fs;
        Fill(fs);
        const Disk before = Snapshot(fs);
        fs.changesLeft = static_cast<int>(stop);
        try {
            EXPECT_TRUE(SaveTogether(fs, kChanges).Saved());
            EXPECT_EQ(fs.changes, kSteps);
        } catch (Stopped) {
            EXPECT_EQ(fs.changes, std::vector<std::string>(kSteps.begin(), kSteps.begin() + stop));
        }
        fs.changesLeft = -1;

        // Once every target is new and its temporary files are gone, the save had ended: a record
        // left then is cleared away without a word.
        const bool planned = stop >= kRecordInPlace && stop < kSteps.size() - 1;
        const MendResult mended = MendStoppedSave(fs, kTargets);
        EXPECT_EQ(mended.outcome, planned ? Mended::Finished : Mended::Nothing);
        Disk after = Snapshot(fs);
        // Leftovers of a save stopped early, ordinary files that a listing shows.
        for (const std::wstring& made : fs.created) {
            if (const MemoryNode* file = fs.Find(made)) {
                EXPECT_EQ(file->attributes & (kHidden | kSystem), 0u) << ToCp1252(made);
            }
            after.erase(made);
        }
        EXPECT_EQ(after, stop >= kRecordInPlace ? AllNew() : before);
        if (stop >= kRecordInPlace) {
            EXPECT_EQ(Snapshot(fs), AllNew());
        }
        EXPECT_TRUE(SaveTogether(fs, kChanges).Saved());  // and the next save goes
    }
}

// What the record says, and the start that cannot finish: a new content that is missing or
// damaged has every target put back, and when an earlier one is missing too nothing is touched.
// A damaged temporary file may be anyone's by now: it stays.
TEST(SaveTogether, TheStartFinishesOnlyWithEveryNewContentComplete) {
    const struct {
        const char* name;
        const char* freshMsdos;    // what the new MSDOS.SYS's temporary file holds; nullptr: gone
        const char* earlierBatch;  // likewise for the copy of the old batch file
        Mended mended;
        const char* msdos;
        const char* batch;
        std::size_t left;  // files beside the two once the mend is through
    } cases[] = {
        {"complete", "new msdos", "old batch", Mended::Finished, "new msdos", "new batch", 0},
        {"new content missing", nullptr, "old batch", Mended::PutBack, "old msdos", "old batch", 0},
        {"new content damaged", "new ms", "old batch", Mended::PutBack, "old msdos", "old batch", 1},
        {"both ways missing", nullptr, nullptr, Mended::Failed, "old msdos", "new batch", 2},
    };
    // Stopped after its second replacement: the batch file is new, MSDOS.SYS not yet.
    const std::vector<FileChange> changes = {{kBatch, "new batch", 0}, {kMsdos, "new msdos", kRhs}};
    for (const auto& c : cases) {
        Stopping<MemoryFileSystem> fs;
        fs.AddFile(kMsdos, "old msdos", MemoryFileSystem::kDefaultTime, kRhs);
        fs.AddFile(kBatch, "old batch");
        fs.changesLeft = 17;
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

        const MendResult mended = MendStoppedSave(fs, {kBatch, kMsdos});
        EXPECT_EQ(mended.outcome, c.mended) << c.name;
        EXPECT_EQ(fs.Content(kMsdos), c.msdos) << c.name;
        EXPECT_EQ(fs.Find(kMsdos)->attributes, kRhs) << c.name;
        EXPECT_EQ(fs.Content(kBatch), c.batch) << c.name;
        EXPECT_EQ(fs.Exists(record), c.mended == Mended::Failed) << c.name;
        if (c.mended == Mended::Failed) {
            EXPECT_TRUE(PathLike(L"C:\\~MSDOS.SYS.*.neu", mended.file)) << c.name;
            EXPECT_EQ(mended.error, kErrorFileNotFound) << c.name;
        }
        EXPECT_EQ(fs.Paths().size(), 2 + c.left) << c.name;
        if (c.left == 1) {
            EXPECT_EQ(fs.Content(fs.Paths(L"C:\\~MSDOS.SYS.*.neu").at(0)), "new ms") << c.name;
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
    EXPECT_EQ(MendStoppedSave(fs, kTargets).outcome, Mended::Nothing);
    EXPECT_EQ(Snapshot(fs), before);
    fs.Fail(kOpenOp, kPlan, 1, 0, kErrorSharingViolation);
    const MendResult unread = MendStoppedSave(fs, kTargets);
    EXPECT_EQ(unread.outcome, Mended::Failed);
    EXPECT_EQ(unread.file, kPlan);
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
    EXPECT_EQ(MendStoppedSave(fs, {changes[0].path, changes[1].path}).outcome, Mended::Finished);
    EXPECT_EQ(fs.Files(folder), (std::map<std::wstring, std::string>{{L"A.TXT", "a"}, {L"B.TXT", "b"}}));
}

namespace {

Disk Before() {
    MemoryFileSystem fs;
    Fill(fs);
    return Snapshot(fs);
}

// The disk as a save of kChanges stopped after this many changes leaves it.
void StopSave(Stopping<MemoryFileSystem>& fs, std::size_t changes) {
    Fill(fs);
    fs.changesLeft = static_cast<int>(changes);
    EXPECT_THROW(SaveTogether(fs, kChanges), Stopped);
    fs.changesLeft = -1;
}

// A content as a record names it.
std::string Named(const std::wstring& path, std::string_view content, unsigned attributes) {
    return RecordedContent(ToCp1252(path), content, attributes);
}

}  // namespace

// A record that is cut, damaged or another's, or that names files other than the save's own,
// changes nothing and stays: the start says which. Only a temporary file beside its target,
// under the temporary files' name and holding what the record says, is the save's.
TEST(SaveTogether, AMendActsOnlyOnTheSavesOwnFiles) {
    // A real record, of a save stopped once it was in place.
    Stopping<MemoryFileSystem> stopped;
    StopSave(stopped, kRecordInPlace);
    ASSERT_TRUE(stopped.IsFile(kPlan));
    const std::string real = *stopped.ReadWhole(kPlan);
    auto lines = [&](std::size_t count) {
        std::size_t end = 0;
        for (std::size_t i = 0; i < count; ++i) end = real.find("\r\n", end) + 2;
        return real.substr(0, end);
    };
    const std::wstring letter = L"C:\\Daten\\Brief.doc", winIni = L"C:\\windows\\win.ini",
                       forged = L"C:\\windows\\~win.ini.11112222.neu", look = L"C:\\~MSDOS.SYS.0000abcd.neu";
    const std::string msdos = "Datei=C:\\MSDOS.SYS\r\n";
    const struct {
        const char* name;
        std::string record;
        Mended mended;
    } cases[] = {
        {"cut after its first target", lines(4), Mended::Damaged},
        {"cut before its end line", lines(13), Mended::Damaged},
        {"its first line alone", lines(1), Mended::Damaged},
        {"a size changed", real.substr(0, real.find("|9|")) + "|8|" + real.substr(real.find("|9|") + 3),
         Mended::Damaged},
        {"its end line short of a target", WholeRecord(lines(13).substr(25), 3), Mended::Damaged},
        // A target that is not there and goes: nothing would stop its "copy" from going too.
        {"of an older form, without an end line",
         "[Gemeinsames Speichern]\r\nDatei=C:\\WINZUZZO.BAT\r\nNeu=\r\nAlt=C:\\Daten\\Brief.doc|5|0000000000000000\r\n",
         Mended::Damaged},
        {"an earlier content elsewhere",
         WholeRecord(msdos + "Neu=\r\nAlt=" + Named(letter, "Brief", kReadOnly) + "\r\n", 1), Mended::Foreign},
        {"an earlier content by a relative path",
         WholeRecord(msdos + "Neu=\r\nAlt=" + Named(L"..\\..\\windows\\win.ini", "[windows]", 0) + "\r\n", 1),
         Mended::Foreign},
        {"a target that is not the caller's",
         WholeRecord(msdos + "Neu=" + Named(L"C:\\~MSDOS.SYS.0a1b2c3d.neu", "x", 0) + "\r\nAlt=\r\nDatei=" +
                         ToCp1252(winIni) + "\r\nNeu=" + Named(forged, "gefälscht", 0) + "\r\nAlt=\r\n",
                     2),
         Mended::Foreign},
        {"another target's temporary file",
         WholeRecord(msdos + "Neu=" + Named(L"C:\\~AUTOEXEC.BAT.0a1b2c3d.neu", "x", 0) + "\r\nAlt=\r\n", 1),
         Mended::Foreign},
        {"a target twice", WholeRecord(msdos + "Neu=\r\nAlt=\r\n" + msdos + "Neu=\r\nAlt=\r\n", 2), Mended::Foreign},
        {"first a target the record does not lie beside",
         WholeRecord("Datei=C:\\AUTOEXEC.BAT\r\nNeu=\r\nAlt=\r\n" + msdos + "Neu=\r\nAlt=\r\n", 2), Mended::Foreign},
        // The target holds its new content, as the record says, with its attributes: the save had
        // ended. The copy it names holds something else: it is the user's file and stays.
        {"a stale record naming a file of the user's",
         WholeRecord(msdos + "Neu=" + Named(L"C:\\~MSDOS.SYS.11112222.neu", "old msdos", kRhs) +
                         "\r\nAlt=" + Named(look, "old", kRhs) + "\r\n",
                     1),
         Mended::Nothing},
    };
    for (const auto& c : cases) {
        MemoryFileSystem fs;
        Fill(fs);
        fs.AddFile(letter, "Brief", MemoryFileSystem::kDefaultTime, kReadOnly);
        fs.AddFile(winIni, "[windows]", MemoryFileSystem::kDefaultTime, kReadOnly);
        fs.AddFile(forged, "gefälscht");
        fs.AddFile(look, "vom Benutzer", MemoryFileSystem::kDefaultTime, kReadOnly);
        const Disk before = Snapshot(fs);
        fs.AddFile(kPlan, c.record);
        const MendResult mended = MendStoppedSave(fs, kTargets);
        EXPECT_EQ(mended.outcome, c.mended) << c.name;
        EXPECT_EQ(mended.file, c.mended == Mended::Nothing ? L"" : kPlan) << c.name;
        Disk after = Snapshot(fs);
        EXPECT_EQ(after.erase(kPlan), c.mended == Mended::Nothing ? 0u : 1u) << c.name;
        EXPECT_EQ(after, before) << c.name;
    }
}

// A target changed after the stop (a line added to the start file, a file made where the save
// was to make one or had deleted one) holds neither of its contents: nothing is changed, the
// record and the copies stay, and the start names the file and where its two contents lie.
TEST(SaveTogether, ATargetChangedSinceTheStopStopsTheMend) {
    using Kind = ContentPlace::Kind;
    const std::map<std::wstring, std::pair<const char*, const char*>> contents = {
        {kMsdos, {"old msdos", "new msdos"}},
        {kBatch, {nullptr, "batch"}},
        {kAutoexec, {"old autoexec", "new autoexec"}},
        {kOld, {"old", nullptr}}};
    for (const std::size_t stop : {kRecordInPlace, kAllReplaced}) {
        for (const std::wstring& target : kTargets) {
            SCOPED_TRACE(ToCp1252(target) + " after " + std::to_string(stop));
            Stopping<MemoryFileSystem> fs;
            StopSave(fs, stop);
            const std::string now = fs.Exists(target) ? fs.Content(target) : "";
            fs.AddFile(target, now + "REM vom Benutzer\r\n", MemoryFileSystem::kDefaultTime,
                       fs.Exists(target) ? fs.Find(target)->attributes : 0);
            const Disk changed = Snapshot(fs);
            for (int start = 0; start < 2; ++start) {
                const MendResult mended = MendStoppedSave(fs, kTargets);
                EXPECT_EQ(mended.outcome, Mended::Changed);
                EXPECT_EQ(mended.file, target);
                EXPECT_EQ(Snapshot(fs), changed);
                const auto [earlier, fresh] = contents.at(target);
                EXPECT_EQ(mended.earlier.kind, earlier ? Kind::Copy : Kind::NoFile);
                if (earlier) {
                    EXPECT_TRUE(platform::IsTemporaryPathFor(target, mended.earlier.copy));
                    EXPECT_EQ(fs.Content(mended.earlier.copy), earlier);
                }
                // Once the new content has replaced the target, the user's change took its place.
                EXPECT_EQ(mended.fresh.kind, !fresh ? Kind::NoFile : stop == kRecordInPlace ? Kind::Copy : Kind::Lost);
                if (mended.fresh.kind == Kind::Copy) {
                    EXPECT_TRUE(platform::IsTemporaryPathFor(target, mended.fresh.copy));
                    EXPECT_EQ(fs.Content(mended.fresh.copy), fresh);
                }
            }
        }
    }
}

// Each replacement, each deletion and each change of attributes fails once, the save is stopped
// after each of its steps and the next start after each of its own, and the program is started
// again until the start is through: the targets end all new or all as before, contents and
// attributes, the record and the save's temporary files are gone, and each start tells only what
// it did itself.
TEST(SaveTogether, EveryFailureAndStopEndsLevel) {
    struct Fault {
        unsigned operations;
        std::wstring path;
        unsigned long error;
    };
    const std::optional<Fault> faults[] = {
        std::nullopt,
        Fault{kRenameOp, kMsdos, kErrorSharingViolation},
        Fault{kRenameOp, kBatch, kErrorSharingViolation},
        Fault{kRenameOp, kAutoexec, kErrorSharingViolation},
        Fault{kDeleteOp, kOld, kErrorSharingViolation},
        Fault{kDeleteOp, kBatch, kErrorSharingViolation},  // the new batch file taken back
        Fault{kSetAttributesOp, kMsdos, kErrorAccessDenied},
        Fault{kSetAttributesOp, kAutoexec, kErrorAccessDenied},
        Fault{kSetAttributesOp, kOld, kErrorAccessDenied},
        Fault{kDeleteOp, platform::TemporaryPathFor(kMsdos, L"*"), kErrorSharingViolation},
        Fault{kDeleteOp, platform::TemporaryPathFor(kOld, L"*"), kErrorSharingViolation},
        Fault{kDeleteOp, kPlan, kErrorSharingViolation},
    };
    const Disk before = Before();
    // The disk but for the save's temporary files that could not be deleted: ordinary files now.
    auto level = [](const MemoryFileSystem& fs) {
        Disk disk = Snapshot(fs);
        for (auto file = disk.begin(); file != disk.end();) {
            const bool left = std::any_of(kTargets.begin(), kTargets.end(), [&](const std::wstring& target) {
                return platform::IsTemporaryPathFor(target, file->first);
            });
            if (left) {
                EXPECT_EQ(file->second.second, 0u) << ToCp1252(file->first);
            }
            file = left ? disk.erase(file) : std::next(file);
        }
        return disk;
    };
    const Disk allNew = AllNew();
    int runs = 0;
    for (const std::optional<Fault>& fault : faults) {
        // Stopped after each step from the record on, until the save is through.
        bool saveThrough = false;
        for (std::size_t stop = kRecordInPlace; !saveThrough; ++stop) {
            SCOPED_TRACE((fault ? ToCp1252(fault->path) + " " + std::to_string(fault->operations) : "no fault") +
                         ", save stopped after " + std::to_string(stop));
            Stopping<MemoryFileSystem> saved;
            Fill(saved);
            if (fault) saved.Fail(fault->operations, fault->path, 1, 0, fault->error);
            saved.changesLeft = static_cast<int>(stop);
            std::optional<SaveTogetherResult> result;
            try {
                result = SaveTogether(saved, kChanges);
            } catch (Stopped) {}
            saved.changesLeft = -1;
            saveThrough = result.has_value();
            if (result) {
                // What the save said is so.
                Disk disk = level(saved);
                disk.erase(kPlan);
                EXPECT_EQ(disk, result->Saved() ? allNew : before);
                if (result->Saved() || result->notPutBack.empty()) {
                    EXPECT_EQ(MendStoppedSave(saved, kTargets).outcome, Mended::Nothing);
                    EXPECT_FALSE(saved.Exists(kPlan));
                    EXPECT_EQ(level(saved), disk);
                    continue;
                }
            }
            for (int mendStop = 0;; ++mendStop) {
                ++runs;
                Stopping<MemoryFileSystem> fs = saved;
                fs.changesLeft = mendStop;
                bool stopped = false;
                std::optional<MendResult> mended;
                // Starts until one is through, the first stopped after mendStop changes.
                for (int start = 0; start < 4 && !(mended && mended->outcome != Mended::Failed); ++start) {
                    Disk was = level(fs);
                    try {
                        mended = MendStoppedSave(fs, kTargets);
                    } catch (Stopped) {
                        stopped = true;
                    }
                    fs.changesLeft = -1;
                    if (!mended) continue;
                    const Disk is = level(fs);
                    was.erase(kPlan);
                    switch (mended->outcome) {
                    case Mended::Finished: EXPECT_EQ(is, allNew) << mendStop; break;
                    case Mended::PutBack: EXPECT_EQ(is, before) << mendStop; break;
                    case Mended::Nothing: EXPECT_EQ(is, was) << mendStop; break;
                    case Mended::Failed: EXPECT_TRUE(fs.Exists(kPlan)) << mendStop; break;
                    default: ADD_FAILURE() << "outcome " << static_cast<int>(mended->outcome); break;
                    }
                }
                ASSERT_TRUE(mended && mended->outcome != Mended::Failed) << mendStop;
                EXPECT_FALSE(fs.Exists(kPlan)) << mendStop;
                const Disk is = level(fs);
                EXPECT_TRUE(is == allNew || is == before) << mendStop;
                if (!stopped) break;
            }
        }
    }
    EXPECT_GT(runs, 500);  // the stops reached every step of the saves and the starts
}
