#include "batch-renamer/core/RenameRun.h"
#include "batch-renamer/core/Texts.h"
#include "toolbox/testing/MemoryFileSystem.h"

#include <gtest/gtest.h>

using namespace pilko;
using toolbox::testing::MemoryFileSystem;

namespace {

class ScriptedAnswers : public RenameFailureHandler {
public:
    explicit ScriptedAnswers(bool goOn) : goOn_(goOn) {}
    bool ContinueAfterFailure(const std::wstring& message) override {
        asked.push_back(message);
        return goOn_;
    }
    std::wstring Cause(unsigned long error, const std::wstring& path) override {
        return L"<Ursache " + std::to_wstring(error) + L" " + path + L">";
    }
    std::vector<std::wstring> asked;

private:
    bool goOn_;
};

// Files in C:\d\ with their new names, all marked.
FileList ListOf(MemoryFileSystem& fs, std::vector<std::pair<std::wstring, std::wstring>> renames) {
    FileList list;
    for (const auto& [from, to] : renames) {
        fs.AddFile(L"C:\\d\\" + from);
        FileEntry e = MakeEntry(L"C:\\d\\" + from, {});
        e.newName = to;
        list.Entries().push_back(e);
    }
    return list;
}

std::vector<std::wstring> Paths(const FileList& list) {
    std::vector<std::wstring> paths;
    for (const auto& e : list.Entries()) paths.push_back(e.oldName);
    return paths;
}

}  // namespace

TEST(RenameRun, MiddleFailureOkGoesOnCancelStops) {
    for (const bool goOn : {true, false}) {
        SCOPED_TRACE(goOn ? "OK" : "Cancel");
        MemoryFileSystem fs;
        FileList list = ListOf(fs, {{L"a.txt", L"1.txt"}, {L"b.txt", L"2.txt"}, {L"c.txt", L"3.txt"}});
        fs.Fail(toolbox::testing::kRenameOp, L"C:\\d\\b.txt", -1, 0, toolbox::kErrorAlreadyExists);
        ScriptedAnswers answers(goOn);
        const RunOutcome outcome = UmTaufen(list, fs, answers);
        ASSERT_EQ(answers.asked.size(), 1u);
        EXPECT_EQ(answers.asked[0],
                  L"Folgende Datei ließ sich nicht umbenennen:\r\rC:\\d\\b.txt\r-->\rC:\\d\\2.txt\r\r"
                  L"Klicken Sie 'OK', um fortzusetzen oder 'Abbrechen' um die Aktion zu beenden.");
        EXPECT_EQ(outcome.stopped, !goOn);
        if (goOn) {
            EXPECT_EQ(Paths(list), (std::vector<std::wstring>{L"b.txt"}));
            EXPECT_EQ(fs.Names(L"C:\\d\\"), (std::set<std::wstring>{L"1.txt", L"b.txt", L"3.txt"}));
        } else {
            EXPECT_EQ(Paths(list), (std::vector<std::wstring>{L"a.txt", L"b.txt"}));
            EXPECT_EQ(fs.Names(L"C:\\d\\"), (std::set<std::wstring>{L"a.txt", L"b.txt", L"3.txt"}));
        }
        EXPECT_TRUE(list.Entries().back().marked);
    }
}

TEST(RenameRun, RenamedEntriesHaveLeftTheListWhenTheErrorBoxAsks) {
    struct ListAtEachBox : ScriptedAnswers {
        ListAtEachBox() : ScriptedAnswers(true) {}
        FileList* list = nullptr;
        std::vector<std::vector<std::wstring>> seen;
        bool ContinueAfterFailure(const std::wstring&) override {
            seen.push_back(Paths(*list));
            return true;
        }
    } answers;
    MemoryFileSystem fs;
    FileList list = ListOf(
        fs,
        {{L"a.txt", L"1.txt"}, {L"b.txt", L"2.txt"}, {L"c.txt", L"3.txt"}, {L"d.txt", L"4.txt"}, {L"e.txt", L"5.txt"}});
    list.Entries()[3].marked = false;
    fs.Fail(toolbox::testing::kRenameOp, L"C:\\d\\c.txt");
    fs.Fail(toolbox::testing::kRenameOp, L"C:\\d\\a.txt");
    answers.list = &list;
    UmTaufen(list, fs, answers);
    using V = std::vector<std::wstring>;
    ASSERT_EQ(answers.seen.size(), 2u);
    EXPECT_EQ(answers.seen[0], (V{L"a.txt", L"b.txt", L"c.txt", L"d.txt"}));  // e.txt is renamed
    EXPECT_EQ(answers.seen[1], (V{L"a.txt", L"c.txt", L"d.txt"}));
    EXPECT_EQ(Paths(list), (V{L"a.txt", L"c.txt", L"d.txt"}));
}

// The box says a new name is taken as it always did; any other failure (a file another program
// holds, access denied, a name that is none) is named after it.
TEST(RenameRun, TheErrorBoxNamesTheCauseUnlessTheNameIsTaken) {
    const std::wstring box = L"Folgende Datei ließ sich nicht umbenennen:\r\rC:\\d\\b.txt\r-->\rC:\\d\\";
    const std::wstring question = L"\r\rKlicken Sie 'OK', um fortzusetzen oder 'Abbrechen' um die Aktion zu beenden.";
    struct Case {
        const char* name;
        std::wstring newName;
        unsigned long error;  // the rename's failure; 0: none made up
        std::wstring cause;
    };
    const Case cases[] = {
        {"the new name taken", L"a.txt", 0, L""},
        {"the new name taken, as a file system may say it", L"2.txt", toolbox::kErrorFileExists, L""},
        {"held by another program", L"2.txt", toolbox::kErrorSharingViolation, L"\r\r<Ursache 32 C:\\d\\b.txt>"},
        {"access denied", L"2.txt", toolbox::kErrorAccessDenied, L"\r\r<Ursache 5 C:\\d\\b.txt>"},
        {"a name with a folder", L"x\\2.txt", 0, L"\r\r<Ursache 123 C:\\d\\b.txt>"},
        {"a case-only rename refused", L"B.TXT", toolbox::kErrorSharingViolation, L"\r\r<Ursache 32 C:\\d\\b.txt>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MemoryFileSystem fs;
        FileList list = ListOf(fs, {{L"b.txt", c.newName}});
        fs.AddFile(L"C:\\d\\a.txt");  // not in the list
        if (c.error != 0) fs.Fail(toolbox::testing::kRenameOp, L"C:\\d\\b.txt", -1, 0, c.error);
        ScriptedAnswers answers(true);
        UmTaufen(list, fs, answers);
        EXPECT_EQ(answers.asked, std::vector<std::wstring>{box + c.newName + question + c.cause});
    }
}

TEST(RenameRun, UnmarkedEntriesStay) {
    MemoryFileSystem fs;
    FileList list = ListOf(fs, {{L"a.txt", L"1.txt"}, {L"b.txt", L"2.txt"}, {L"c.txt", L"3.txt"}});
    list.Entries()[1].marked = false;
    ScriptedAnswers answers(true);
    const RunOutcome outcome = UmTaufen(list, fs, answers);
    EXPECT_EQ(outcome.renamed, 2u);
    EXPECT_EQ(Paths(list), (std::vector<std::wstring>{L"b.txt"}));
    EXPECT_EQ(fs.Names(L"C:\\d\\"), (std::set<std::wstring>{L"1.txt", L"b.txt", L"3.txt"}));
    // bottom-up
    EXPECT_EQ(fs.renames.front().first, L"C:\\d\\c.txt");
}

TEST(RenameRun, NameWithSeparatorFailsWithoutTouchingTheFile) {
    for (const wchar_t* bad : {L"sub\\x.txt", L"..\\x.txt", L"x/y.txt", L"C:x.txt"}) {
        MemoryFileSystem fs;
        FileList list = ListOf(fs, {{L"a.txt", bad}});
        ScriptedAnswers answers(true);
        UmTaufen(list, fs, answers);
        EXPECT_TRUE(fs.renames.empty()) << bad;
        EXPECT_EQ(answers.asked.size(), 1u);
        EXPECT_EQ(list.Count(), 1u);
    }
}

TEST(RenameRun, CaseOnlyRenameGoesThroughATemporaryName) {
    MemoryFileSystem fs;
    fs.caseOnlyRenameIsNoOp = true;
    FileList list = ListOf(fs, {{L"a.txt", L"A.TXT"}, {L"b.txt", L"b.txt"}});
    ScriptedAnswers answers(true);
    UmTaufen(list, fs, answers);
    EXPECT_TRUE(answers.asked.empty());
    EXPECT_TRUE(list.Empty());
    EXPECT_EQ(fs.Names(L"C:\\d\\"), (std::set<std::wstring>{L"A.TXT", L"b.txt"}));
    // an unchanged name goes to the rename as it is
    EXPECT_EQ(fs.renames.front(), std::make_pair(std::wstring(L"C:\\d\\b.txt"), std::wstring(L"C:\\d\\b.txt")));
}

TEST(RenameRun, FailedSecondStepOfCaseRenamePutsTheFileBack) {
    struct RefuseSecondStep : MemoryFileSystem {
        bool Rename(const std::wstring& from, const std::wstring& to) override {
            if (from.find(L".tmp") != std::wstring::npos && to.find(L".tmp") == std::wstring::npos &&
                to != L"C:\\d\\a.txt")
                return false;
            return MemoryFileSystem::Rename(from, to);
        }
    } fs;
    FileList list = ListOf(fs, {{L"a.txt", L"A.txt"}});
    ScriptedAnswers answers(true);
    UmTaufen(list, fs, answers);
    EXPECT_EQ(answers.asked.size(), 1u);
    EXPECT_EQ(fs.Names(L"C:\\d\\"), (std::set<std::wstring>{L"a.txt"}));
}
