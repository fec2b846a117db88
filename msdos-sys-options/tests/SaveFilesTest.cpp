// MSDOS.SYS, the start batch and the start file saved as one: what each file becomes, why a save
// is refused, and what the next start makes of a save that was stopped half-way.
#include "msdos-sys-options/core/MsdosSysFile.h"
#include "msdos-sys-options/core/SaveFiles.h"
#include "msdos-sys-options/core/Texts.h"
#include "msdos-sys-options/core/ZuzzoBatch.h"
#include "msdos-sys-options/tests/MemoryPlaces.h"
#include "msdos-sys-options/tests/WorkedExample.h"
#include "platform/codes/MsgBoxCodes.h"
#include "platform/files/TemporaryName.h"
#include "toolbox/testing/SaveRecord.h"
#include "toolbox/testing/Stopping.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <optional>

using namespace vortel;
using namespace vortel::testing;
using toolbox::testing::MemoryFileSystem;
using toolbox::testing::Stopped;
using toolbox::testing::Stopping;

namespace {

const std::wstring kMsdos = L"C:\\msdos.sys", kPlan = L"C:\\~msdos.sys.plan";
const std::string kCall = "CALL C:\\WINZUZZO.BAT ***VORTEL_VERSION_2_0***\r\n";
const std::string kAutoexec = "@echo off  \r\n call c:\\winzuzzo.bat ***vortel_version_2_0***\r\nSET PATH=C:\\DOS\r\n";
const std::string kAutoexecWithout = "@echo off  \r\nSET PATH=C:\\DOS\r\n";
// The worked example's controls, BootGUI off.
const OptionTexts kTexts{"1", "1", "3", "1", "1", "0", "0", "0", "1", "1", "0", "1", "1", "", "045", "1"};

void Fill(MemoryFileSystem& fs) {
    fs.AddFile(kMsdos, kWorkedExampleBefore, MemoryFileSystem::kDefaultTime, kRhs);
    fs.AddFile(kAutoexecPath, kAutoexec);
}

// The changes a save of the options to MSDOS.SYS and the start file makes up to its record in place.
int ChangesUpToTheRecord() {
    const auto fs = std::make_shared<Stopping<MemoryFileSystem>>();
    Fill(*fs);
    NamedCause cause;
    SaveFiles(MemoryPlaces(fs), kMsdos, kTexts, true, cause);
    return static_cast<int>(std::find(fs->changes.begin(), fs->changes.end(), "Rename") - fs->changes.begin()) + 1;
}

}  // namespace

TEST(SaveFiles, EachFileTakesItsNewContentAndKeepsWhatItCarries) {
    const struct {
        const char* name;
        bool zuzzo;                           // the start batch box ticked
        std::optional<std::string> autoexec;  // nothing: no start file
        unsigned autoexecAttributes;
        std::optional<std::string> batch;  // an existing WINZuzzo.BAT
        unsigned batchAttributes;
        std::string autoexecAfter, batchAfter;
    } cases[] = {
        {"start batch on", true, kAutoexec, 0, {}, 0, kAutoexecWithout + kCall, ZuzzoBatchText()},
        {"start batch on, no start file", true, {}, 0, {}, 0, kCall, ZuzzoBatchText()},
        {"start batch on, an old batch file", true, kAutoexec, 0, "old", 0, kAutoexecWithout + kCall, ZuzzoBatchText()},
        {"start batch on, a read-only batch file", true, kAutoexec, 0, "old", toolbox::kReadOnly,
         kAutoexecWithout + kCall, ZuzzoBatchText()},
        {"start batch off", false, kAutoexec, 0, "old", 0, kAutoexecWithout, "<missing>"},
        {"start batch off, no start file", false, {}, 0, {}, 0, "", "<missing>"},
        {"start batch off, a read-only batch file", false, kAutoexec, 0, "old", toolbox::kReadOnly, kAutoexecWithout,
         "<missing>"},
        // Only a plain batch file counts as the program's: a hidden one stays.
        {"start batch off, a hidden batch file", false, kAutoexec, 0, "old", toolbox::kHidden, kAutoexecWithout, "old"},
        {"a hidden start file",
         true,
         kAutoexec,
         toolbox::kHidden | toolbox::kArchive,
         {},
         0,
         kAutoexecWithout + kCall,
         ZuzzoBatchText()},
    };
    for (const auto& c : cases) {
        const auto fs = std::make_shared<MemoryFileSystem>();
        fs->AddFile(kMsdos, kWorkedExampleBefore, MemoryFileSystem::kDefaultTime, kRhs);
        if (c.autoexec) fs->AddFile(kAutoexecPath, *c.autoexec, MemoryFileSystem::kDefaultTime, c.autoexecAttributes);
        if (c.batch) fs->AddFile(kZuzzoPath, *c.batch, MemoryFileSystem::kDefaultTime, c.batchAttributes);
        NamedCause cause;
        EXPECT_EQ(SaveFiles(MemoryPlaces(fs), kMsdos, kTexts, c.zuzzo, cause), std::nullopt) << c.name;
        EXPECT_EQ(fs->Content(kMsdos), kWorkedExampleAfter) << c.name;
        EXPECT_EQ(fs->Find(kMsdos)->attributes, kRhs) << c.name;
        EXPECT_EQ(fs->Content(kAutoexecPath), c.autoexecAfter) << c.name;
        EXPECT_EQ(fs->Find(kAutoexecPath)->attributes, c.autoexecAttributes) << c.name;
        EXPECT_EQ(fs->Content(kZuzzoPath), c.batchAfter) << c.name;
        if (c.zuzzo) {
            EXPECT_EQ(fs->Find(kZuzzoPath)->attributes, 0u) << c.name;
        }
        EXPECT_EQ(fs->Paths(L"C:\\~*"), std::vector<std::wstring>{}) << c.name;
    }
}

// Each refusal names the file and the cause (here the error number and the file behind it).
TEST(SaveFiles, ARefusedSaveSaysWhyAndChangesNothingItCouldPutBack) {
    using toolbox::testing::kDeleteOp;
    using toolbox::testing::kOpenOp;
    using toolbox::testing::kRenameOp;
    const struct {
        const char* name;
        std::function<void(MemoryFileSystem&)> arrange;
        std::optional<std::wstring> refusal;
        std::string batchAfter = "<missing>";
    } cases[] = {
        {"MSDOS.SYS gone since the start",
         [](MemoryFileSystem& fs) {
             fs.MakeWritable(kMsdos);
             fs.Delete(kMsdos);
         },
         SaveFailed(kMsdos, L"<2 C:\\msdos.sys>")},
        {"MSDOS.SYS a DOS kernel now", [](MemoryFileSystem& fs) { fs.AddFile(kMsdos, std::string("MZ\0", 3)); },
         SaveFailed(kMsdos, NoTextFile(kMsdos))},
        {"MSDOS.SYS held by another program",
         [](MemoryFileSystem& fs) { fs.Fail(kOpenOp, kMsdos, -1, 0, toolbox::kErrorSharingViolation); },
         SaveFailed(kMsdos, L"<32 C:\\msdos.sys>")},
        {"the start file cannot be read", [](MemoryFileSystem& fs) { fs.Fail(kOpenOp, kAutoexecPath); },
         SaveFailed(kAutoexecPath, L"<5 C:\\autoexec.bat>")},
        {"the start file cannot be replaced",
         [](MemoryFileSystem& fs) { fs.Fail(kRenameOp, kAutoexecPath, -1, 0, toolbox::kErrorSharingViolation); },
         SaveFailed(kAutoexecPath, L"<32 C:\\autoexec.bat>")},
        {"the disk full", [](MemoryFileSystem& fs) { fs.SetCapacity(L"C:\\", fs.Used(L"C:\\") + 100); },
         SaveFailed(kMsdos, L"<112 C:\\~msdos.sys.*.neu>")},
        {"a folder in place of the batch file", [](MemoryFileSystem& fs) { fs.AddFolder(kZuzzoPath); },
         SaveFailed(kZuzzoPath, L"<5 C:\\WINZuzzo.BAT>")},
        {"the record's name taken by the user",
         [](MemoryFileSystem& fs) {
             fs.AddFile(kPlan, "meine Notizen", MemoryFileSystem::kDefaultTime, toolbox::kReadOnly);
         },
         PlanNameTaken(kPlan)},
        {"the record cannot be written",
         [](MemoryFileSystem& fs) { fs.Fail(kRenameOp, kPlan, -1, 0, toolbox::kErrorDiskFull); },
         PlanNotWritten(kPlan, L"<112 C:\\~msdos.sys.plan>")},
        // MSDOS.SYS and the new batch file were replaced, the start file fails, and the batch
        // file cannot be taken back.
        {"the new batch file not taken back",
         [](MemoryFileSystem& fs) {
             fs.Fail(kRenameOp, kAutoexecPath);
             fs.Fail(kDeleteOp, kZuzzoPath, -1, 0, toolbox::kErrorWriteProtect);
         },
         PartlySaved(kAutoexecPath, L"<5 C:\\autoexec.bat>", {kZuzzoPath}), ZuzzoBatchText()},
    };
    for (const auto& c : cases) {
        const auto fs = std::make_shared<MemoryFileSystem>();
        Fill(*fs);
        c.arrange(*fs);
        const std::string msdos = fs->Content(kMsdos);
        NamedCause cause;
        EXPECT_EQ(SaveFiles(MemoryPlaces(fs), kMsdos, kTexts, true, cause), c.refusal) << c.name;
        EXPECT_EQ(fs->Content(kMsdos), msdos) << c.name;
        EXPECT_EQ(fs->Content(kAutoexecPath), kAutoexec) << c.name;
        if (!fs->IsFolder(kZuzzoPath)) {
            EXPECT_EQ(fs->Content(kZuzzoPath), c.batchAfter) << c.name;
        }
    }
}

// The program stopped after each change of a save that turns the start batch on, and started
// again: the three files are all as before or all new, and the start says when it finished the
// save (a save stopped only before its record went had ended: nothing to tell).
TEST(SaveFiles, AStartAfterAStoppedSaveFindsTheThreeFilesLevel) {
    std::vector<std::string> steps;  // of a whole save
    for (int stop = -1; stop < static_cast<int>(steps.size()); ++stop) {
        SCOPED_TRACE(stop);
        const auto fs = std::make_shared<Stopping<MemoryFileSystem>>();
        Fill(*fs);
        fs->changesLeft = stop;
        NamedCause cause;
        try {
            EXPECT_EQ(SaveFiles(MemoryPlaces(fs), kMsdos, kTexts, true, cause), std::nullopt);
        } catch (Stopped) {}
        fs->changesLeft = -1;
        if (stop < 0) {
            steps = fs->changes;
            continue;
        }
        const auto record = std::find(steps.begin(), steps.end(), "Rename");
        ASSERT_NE(record, steps.end());
        const bool isNew = stop > record - steps.begin();
        const MsdosSysAtStart start = OpenMsdosSys(MemoryPlaces(fs), cause);
        EXPECT_EQ(start.fatal, L"");
        EXPECT_FALSE(fs->Exists(kPlan));
        if (isNew && stop + 1 < static_cast<int>(steps.size())) {
            ASSERT_TRUE(start.stoppedSave);
            EXPECT_EQ(start.stoppedSave->text, kStoppedSaveFinished);
            EXPECT_EQ(start.stoppedSave->style, platform::vbInformation);
        } else {
            EXPECT_FALSE(start.stoppedSave);
        }
        EXPECT_EQ(start.text, isNew ? kWorkedExampleAfter : kWorkedExampleBefore);
        EXPECT_EQ(fs->Content(kMsdos), start.text);
        EXPECT_EQ(fs->Find(kMsdos)->attributes, kRhs);
        EXPECT_EQ(fs->Content(kZuzzoPath), isNew ? ZuzzoBatchText() : "<missing>");
        EXPECT_EQ(fs->Content(kAutoexecPath), isNew ? kAutoexecWithout + kCall : kAutoexec);
    }
}

// What the start tells of a save's record it finds, the files named as the user knows them.
TEST(SaveFiles, TheStartTellsWhatBecameOfAStoppedSave) {
    // Drive C: stands in a folder: the box names the file as the user knows it, the cause the
    // file behind it.
    const auto inFolders = [](wchar_t drive) { return L"S:\\Laufwerk" + std::wstring(1, drive) + L"\\"; };
    const std::wstring root = L"S:\\LaufwerkC\\", msdos = root + L"msdos.sys", plan = root + L"~msdos.sys.plan",
                       autoexec = root + L"autoexec.bat";
    // The temporary file beside the target that holds the content.
    const auto copy = [](MemoryFileSystem& fs, const std::wstring& target, const std::string& content) {
        for (const std::wstring& path : fs.Paths(platform::TemporaryPathFor(target, L"*")))
            if (fs.Content(path) == content) return path;
        return std::wstring(L"<none>");
    };
    const auto logical = [&](const std::wstring& path) { return L"C:\\" + path.substr(root.size()); };
    const auto deleted = [](MemoryFileSystem& fs, const std::wstring& path) {
        fs.MakeWritable(path);
        fs.Delete(path);
    };
    using Kind = toolbox::ContentPlace::Kind;
    std::wstring lost;  // a temporary file deleted since
    const struct {
        const char* name;
        int stop;  // changes of a save after its record went in place; -1: no save
        std::function<void(MemoryFileSystem&)> since;
        std::function<std::optional<Notice>(MemoryFileSystem&)> notice;
        bool msdosNew, recordStays;
    } cases[] = {
        {"no record", -1, [](MemoryFileSystem&) {}, [](MemoryFileSystem&) { return std::nullopt; }, false, false},
        {"a file of the user's at the record's name", -1,
         [&](MemoryFileSystem& fs) { fs.AddFile(plan, "meine Notizen"); },
         [](MemoryFileSystem&) { return std::nullopt; }, false, true},
        {"the new contents all there", 0, [](MemoryFileSystem&) {},
         [](MemoryFileSystem&) {
             return Notice{kStoppedSaveFinished, platform::vbInformation};
         },
         true, false},
        {"a new content lost", 0, [&](MemoryFileSystem& fs) { deleted(fs, copy(fs, msdos, kWorkedExampleAfter)); },
         [](MemoryFileSystem&) {
             return Notice{kStoppedSavePutBack, platform::vbInformation};
         },
         false, false},
        // MSDOS.SYS replaced, its copy gone, and the start file's new content gone too.
        {"new and earlier contents lost", 2,
         [&](MemoryFileSystem& fs) {
             deleted(fs, copy(fs, msdos, kWorkedExampleBefore));
             lost = copy(fs, autoexec, kAutoexecWithout + kCall);
             deleted(fs, lost);
         },
         [&](MemoryFileSystem&) {
             return Notice{StoppedSaveNotMended(logical(lost), L"<2 S:\\LaufwerkC\\~autoexec.bat.*.neu>"),
                           platform::vbCritical};
         },
         true, true},
        // Only the first target's lines of the record are left.
        {"a record cut after its first target", 0,
         [&](MemoryFileSystem& fs) {
             const std::string text = fs.Content(plan);
             std::size_t end = 0;
             for (int line = 0; line < 4; ++line) end = text.find("\r\n", end) + 2;
             fs.AddFile(plan, text.substr(0, end));
         },
         [](MemoryFileSystem&) {
             return Notice{StoppedSaveRecordDamaged(L"C:\\~msdos.sys.plan"), platform::vbCritical};
         },
         false, true},
        {"a record of another program's files", -1,
         [&](MemoryFileSystem& fs) {
             fs.AddFile(L"C:\\windows\\win.ini", "[windows]", MemoryFileSystem::kDefaultTime, toolbox::kReadOnly);
             fs.AddFile(L"C:\\windows\\~win.ini.0a1b2c3d.neu", "gef\xE4lscht");
             fs.AddFile(
                 plan,
                 toolbox::testing::WholeRecord(
                     "Datei=S:\\LaufwerkC\\msdos.sys\r\nNeu=\r\nAlt=\r\nDatei=C:\\windows\\win.ini\r\nNeu=" +
                         toolbox::testing::RecordedContent("C:\\windows\\~win.ini.0a1b2c3d.neu", "gef\xE4lscht", 0) +
                         "\r\nAlt=\r\n",
                     2));
         },
         [](MemoryFileSystem&) {
             return Notice{StoppedSaveRecordForeign(L"C:\\~msdos.sys.plan"), platform::vbCritical};
         },
         false, true},
        // A line added to the start file before the next start.
        {"the start file changed since", 0,
         [&](MemoryFileSystem& fs) { fs.AddFile(autoexec, kAutoexec + "REM neu\r\n"); },
         [&](MemoryFileSystem& fs) {
             return Notice{
                 StoppedSaveFileChanged(L"C:\\autoexec.bat", {Kind::Copy, logical(copy(fs, autoexec, kAutoexec))},
                                        {Kind::Copy, logical(copy(fs, autoexec, kAutoexecWithout + kCall))},
                                        L"C:\\~msdos.sys.plan"),
                 platform::vbCritical};
         },
         false, true},
    };
    for (const auto& c : cases) {
        const auto fs = std::make_shared<Stopping<MemoryFileSystem>>();
        fs->AddFile(msdos, kWorkedExampleBefore, MemoryFileSystem::kDefaultTime, kRhs);
        fs->AddFile(autoexec, kAutoexec);
        const Places places{inFolders, L"C:\\WINDOWS", fs};
        NamedCause cause;
        if (c.stop >= 0) {
            fs->changesLeft = ChangesUpToTheRecord() + c.stop;
            EXPECT_THROW(SaveFiles(places, kMsdos, kTexts, true, cause), Stopped) << c.name;
            fs->changesLeft = -1;
        }
        c.since(*fs);
        const std::optional<Notice> expected = c.notice(*fs);
        std::map<std::wstring, std::string> files;
        for (const std::wstring& path : fs->Paths()) files[path] = fs->Content(path);
        const std::optional<Notice> notice = MendStoppedSave(places, kMsdos, cause);
        ASSERT_EQ(notice.has_value(), expected.has_value()) << c.name;
        if (notice) {
            EXPECT_EQ(notice->text, expected->text) << c.name;
            EXPECT_EQ(notice->style, expected->style) << c.name;
        }
        EXPECT_EQ(fs->Content(msdos), c.msdosNew ? kWorkedExampleAfter : kWorkedExampleBefore) << c.name;
        EXPECT_EQ(fs->Exists(plan), c.recordStays) << c.name;
        // A record left alone: nothing is changed.
        for (const auto& [path, content] : files) {
            if (c.recordStays) {
                EXPECT_EQ(fs->Content(path), content) << c.name << " " << ::testing::PrintToString(path);
            }
        }
    }
}
