// MSDOS.SYS, the start batch and the start file saved as one: what each file becomes, why a save
// is refused, and what the next start makes of a save that was stopped half-way.
#include "msdos-sys-options/core/MsdosSysFile.h"
#include "msdos-sys-options/core/SaveFiles.h"
#include "msdos-sys-options/core/Texts.h"
#include "msdos-sys-options/core/ZuzzoBatch.h"
#include "msdos-sys-options/tests/MemoryPlaces.h"
#include "msdos-sys-options/tests/WorkedExample.h"
#include "platform/codes/MsgBoxCodes.h"
#include "toolbox/testing/Stopping.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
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

// The changes a save of the options to a lone MSDOS.SYS makes up to its record in place.
int ChangesUpToTheRecord() {
    const auto fs = std::make_shared<Stopping<MemoryFileSystem>>();
    fs->AddFile(kMsdos, kWorkedExampleBefore, MemoryFileSystem::kDefaultTime, kRhs);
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

TEST(SaveFiles, ARefusedSaveSaysWhyAndChangesNothingItCouldPutBack) {
    const std::wstring unchanged = L" konnte nicht gespeichert werden; sie ist unver\u00E4ndert geblieben.";
    const struct {
        const char* name;
        std::function<void(MemoryFileSystem&)> arrange;
        std::optional<std::wstring> refusal;
        bool msdosChanged = false;
    } cases[] = {
        {"MSDOS.SYS gone since the start",
         [](MemoryFileSystem& fs) {
             fs.MakeWritable(kMsdos);
             fs.Delete(kMsdos);
         },
         SaveFailed(kMsdos)},
        {"MSDOS.SYS a DOS kernel now", [](MemoryFileSystem& fs) { fs.AddFile(kMsdos, std::string("MZ\0", 3)); },
         SaveFailed(kMsdos)},
        {"the start file cannot be read",
         [](MemoryFileSystem& fs) { fs.Fail(toolbox::testing::kOpenOp, kAutoexecPath); }, SaveFailed(kAutoexecPath)},
        {"the start file cannot be replaced",
         [](MemoryFileSystem& fs) { fs.Fail(toolbox::testing::kRenameOp, kAutoexecPath); }, SaveFailed(kAutoexecPath)},
        {"the record's name taken by the user",
         [](MemoryFileSystem& fs) {
             fs.AddFile(kPlan, "meine Notizen", MemoryFileSystem::kDefaultTime, toolbox::kReadOnly);
         },
         PlanNameTaken(kPlan)},
        {"the record cannot be written",
         [](MemoryFileSystem& fs) { fs.Fail(toolbox::testing::kRenameOp, kPlan, -1, 0, toolbox::kErrorDiskFull); },
         PlanNotWritten(kPlan, L"<112 C:\\~msdos.sys.plan>")},
        // MSDOS.SYS was replaced, the start file fails, and MSDOS.SYS cannot lose its new
        // read-only attribute to be put back.
        {"MSDOS.SYS not put back",
         [](MemoryFileSystem& fs) {
             fs.Find(kMsdos)->attributes = 0;
             fs.Fail(toolbox::testing::kRenameOp, kAutoexecPath);
             fs.Fail(toolbox::testing::kSetAttributesOp, kMsdos);
         },
         PartlySaved(kAutoexecPath, {kMsdos}), true},
    };
    for (const auto& c : cases) {
        const auto fs = std::make_shared<MemoryFileSystem>();
        Fill(*fs);
        c.arrange(*fs);
        const std::string msdos = fs->Content(kMsdos);
        NamedCause cause;
        EXPECT_EQ(SaveFiles(MemoryPlaces(fs), kMsdos, kTexts, true, cause), c.refusal) << c.name;
        EXPECT_EQ(fs->Content(kMsdos), c.msdosChanged ? kWorkedExampleAfter : msdos) << c.name;
        EXPECT_EQ(fs->Content(kAutoexecPath), kAutoexec) << c.name;
        EXPECT_EQ(fs->Content(kZuzzoPath), "<missing>") << c.name;
    }
}

// The program stopped after each change of a save that turns the start batch on, and started
// again: the three files are all as before or all new, and the start says when it finished the save.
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
        if (isNew) {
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

// What the start tells of a save's record it finds.
TEST(SaveFiles, TheStartTellsWhatBecameOfAStoppedSave) {
    // Drive C: stands in a folder: the box names the file as the user knows it, the cause the
    // file behind it.
    const auto inFolders = [](wchar_t drive) { return L"S:\\Laufwerk" + std::wstring(1, drive) + L"\\"; };
    const std::wstring msdos = L"S:\\LaufwerkC\\msdos.sys", plan = L"S:\\LaufwerkC\\~msdos.sys.plan";
    const std::string lost =
        "[Gemeinsames Speichern]\r\nDatei=S:\\LaufwerkC\\msdos.sys\r\n"
        "Neu=S:\\LaufwerkC\\~msdos.sys.0a1b2c3d.neu|3|0123456789abcdef\r\n"
        "Alt=S:\\LaufwerkC\\~msdos.sys.11112222.neu|3|0123456789abcdef\r\n";
    const struct {
        const char* name;
        std::optional<std::string> record;  // at the record's name
        bool stopped;                       // a save stopped once its record was in place
        bool freshLost;                     // ... and a new content lost since
        std::optional<Notice> notice;
        bool recordStays;
    } cases[] = {
        {"no record", {}, false, false, {}, false},
        {"a file of the user's at the record's name", "meine Notizen", false, false, {}, true},
        {"the new contents all there", {}, true, false, Notice{kStoppedSaveFinished, platform::vbInformation}, false},
        {"a new content lost", {}, true, true, Notice{kStoppedSavePutBack, platform::vbInformation}, false},
        {"new and earlier contents lost", lost, false, false,
         Notice{StoppedSaveNotMended(L"C:\\~msdos.sys.0a1b2c3d.neu", L"<2 S:\\LaufwerkC\\~msdos.sys.0a1b2c3d.neu>"),
                platform::vbCritical},
         true},
    };
    for (const auto& c : cases) {
        const auto fs = std::make_shared<Stopping<MemoryFileSystem>>();
        fs->AddFile(msdos, kWorkedExampleBefore, MemoryFileSystem::kDefaultTime, kRhs);
        if (c.record) fs->AddFile(plan, *c.record);
        const Places places{inFolders, L"C:\\WINDOWS", fs};
        NamedCause cause;
        if (c.stopped) {
            fs->changesLeft = ChangesUpToTheRecord();
            EXPECT_THROW(SaveFiles(places, kMsdos, kTexts, true, cause), Stopped) << c.name;
            fs->changesLeft = -1;
            ASSERT_EQ(fs->changes.back(), "Rename") << c.name;
        }
        if (c.freshLost) {
            for (const std::wstring& temporary : fs->Paths(L"S:\\LaufwerkC\\~msdos.sys.*.neu")) {
                if (fs->Content(temporary) != kWorkedExampleAfter) continue;
                fs->MakeWritable(temporary);
                fs->Delete(temporary);
            }
        }
        const std::optional<Notice> notice = MendStoppedSave(places, kMsdos, cause);
        ASSERT_EQ(notice.has_value(), c.notice.has_value()) << c.name;
        if (notice) {
            EXPECT_EQ(notice->text, c.notice->text) << c.name;
            EXPECT_EQ(notice->style, c.notice->style) << c.name;
        }
        EXPECT_EQ(fs->Content(msdos),
                  c.notice && c.notice->text == kStoppedSaveFinished ? kWorkedExampleAfter : kWorkedExampleBefore)
            << c.name;
        EXPECT_EQ(fs->Exists(plan), c.recordStays) << c.name;
        if (c.record) {
            EXPECT_EQ(fs->Content(plan), *c.record) << c.name;
        }
    }
}
