#include "context-menu-editor/core/ExportScript.h"
#include "context-menu-editor/core/InfScript.h"
#include "context-menu-editor/core/Texts.h"
#include "platform/codes/MsgBoxCodes.h"
#include "toolbox/core/TextCase.h"
#include "toolbox/testing/MemoryFileSystem.h"

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <map>
#include <set>
#include <vector>

using namespace ruvon;
using platform::vbNo;
using platform::vbYes;
using Names = std::set<std::wstring>;

namespace {

constexpr wchar_t kProgramFolder[] = L"C:\\Ruvon\\";
constexpr wchar_t kKurz[] = L"C:\\INF\\kurz.inf";
constexpr char kCompanionBytes[] = "MZ Quenzil";

// Records what the export asks and shows; answers from queues. The files lie in memory: the
// program folder with the companion and the folder C:\INF, whose long-named files have short
// forms of their own.
class Fakes : public ExportBoxes, public InfFileDialog, public CommandField, public ShortNames, public Clock {
public:
    struct Box {
        std::wstring prompt;
        int style;
    };
    struct CauseAsked {
        unsigned long error;
        std::wstring path;
    };
    Fakes() {
        files.AddFile(std::wstring(kProgramFolder) + L"Quenzil.exe", kCompanionBytes);
        files.AddFolder(L"C:\\INF");
    }
    int MsgBox(const std::wstring& prompt, int style) override {
        boxes.push_back({prompt, style});
        if (answers.empty()) return platform::vbOK;
        const int a = answers.front();
        answers.pop_front();
        return a;
    }
    std::wstring Cause(unsigned long error, const std::wstring& path) override {
        causes.push_back({error, path});
        return kCause;
    }
    void ShowCommand(const std::wstring& command) override { shownCommand = command; }
    std::optional<std::wstring> ChooseInfFile() override {
        ++dialogs;
        if (choices.empty()) return std::nullopt;
        std::wstring c = choices.front();
        choices.pop_front();
        return c;
    }
    // As the system: only what exists has a short form; an 8.3 name is its own.
    std::wstring ShortPath(const std::wstring& path) override {
        if (!files.Exists(path)) return L"";
        const auto known = shortForms.find(path);
        return known != shortForms.end() ? known->second : toolbox::ToUpper(path);
    }
    LocalTime Now() override { return {1997, 12, 15, 14, 23, 45}; }

    ExportOutcome Export(const ExportInput& input) {
        return ExportScript(input, {*this, *this, *this, files, *this, *this, kProgramFolder});
    }

    static constexpr wchar_t kCause[] = L"Der Datentr\u00E4ger ist voll.";

    toolbox::testing::MemoryFileSystem files;
    std::map<std::wstring, std::wstring> shortForms{{L"C:\\INF\\langername.inf", L"C:\\INF\\LANGER~1.INF"}};
    std::deque<int> answers;
    std::deque<std::wstring> choices;
    std::vector<Box> boxes;
    std::vector<CauseAsked> causes;
    std::wstring shownCommand = L"(untouched)";
    int dialogs = 0;
};

ExportInput Input(const wchar_t* entry, const wchar_t* command, ObjectChoice choice = ObjectChoice::Drives,
                  const std::wstring& item = L"") {
    return {entry, command, choice, item};
}

constexpr int kQuestion = platform::vbYesNo | platform::vbQuestion | platform::vbDefaultButton2;
constexpr int kError = platform::vbCritical;

}  // namespace

TEST(ExportScript, WritesTheTidiedCommandForTheChosenObject) {
    Fakes s;
    s.choices = {kKurz};
    EXPECT_EQ(s.Export(Input(L"Mit &Notepad", L"  notepad.exe %1  ", ObjectChoice::FileType,
                             L".txt  ( = txtfile)" + std::wstring(200, L' ') + L"\x01txtfile")),
              ExportOutcome::Written);
    EXPECT_TRUE(s.boxes.empty());
    EXPECT_EQ(s.shownCommand, L"notepad.exe \"%1\"");
    const InfScript expected{L"Mit &Notepad", L"notepad.exe \"%1\"", L"txtfile", L"KURZ.INF", L"[F0F39EF1E8D2]", false};
    EXPECT_EQ(s.files.Content(kKurz), InfFileBytes(expected));
    EXPECT_FALSE(s.files.Exists(L"C:\\INF\\Quenzil.exe"));
}

TEST(ExportScript, QuestionsAnsweredNoWriteNothing) {
    struct Case {
        const wchar_t* entry;
        const wchar_t* command;
        const wchar_t* question;
    };
    const Case cases[] = {
        {L"Ohne Hotkey", L"x.exe %1", kNoHotkey},
        {L"&Mit", L"x.exe", kNoPlaceholder},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(std::wstring(c.entry)));
        Fakes s;
        s.answers = {vbNo};
        s.choices = {kKurz};
        EXPECT_EQ(s.Export(Input(c.entry, c.command)), ExportOutcome::Stopped);
        ASSERT_EQ(s.boxes.size(), 1u);
        EXPECT_EQ(s.boxes[0].prompt, c.question);
        EXPECT_EQ(s.boxes[0].style, kQuestion);
        EXPECT_EQ(s.dialogs, 0);
        EXPECT_EQ(s.shownCommand, L"(untouched)");
        EXPECT_EQ(s.files.Names(L"C:\\INF\\"), Names{});
    }
}

TEST(ExportScript, CommandWithoutPlaceholderConfirmedStaysAsTyped) {
    Fakes s;
    s.answers = {vbYes, vbYes};
    s.choices = {kKurz};
    EXPECT_EQ(s.Export(Input(L"Ohne", L"  calc.exe  ")), ExportOutcome::Written);
    EXPECT_EQ(s.boxes.size(), 2u);
    EXPECT_EQ(s.shownCommand, L"(untouched)");
    EXPECT_NE(s.files.Content(kKurz).find("\\command,,,\"calc.exe\"\r\n"), std::string::npos);
}

TEST(ExportScript, LongNameIsRefusedAndTheDialogComesBack) {
    Fakes s;
    s.choices = {L"C:\\INF\\langername.inf", kKurz};
    EXPECT_EQ(s.Export(Input(L"&A", L"a.exe %1")), ExportOutcome::Written);
    EXPECT_EQ(s.dialogs, 2);
    ASSERT_EQ(s.boxes.size(), 1u);
    EXPECT_EQ(s.boxes[0].prompt, kNotShortName);
    EXPECT_EQ(s.boxes[0].style, kError);
    EXPECT_EQ(s.files.Names(L"C:\\INF\\"), Names{L"kurz.inf"});  // the file made for the question went again
}

TEST(ExportScript, AFolderWhereNoFileCanBeCreatedIsNamedAndTheDialogComesBack) {
    Fakes s;
    s.files.AddFolder(L"C:\\GESPERRT");
    s.files.Fail(toolbox::testing::kCreateOp, L"C:\\GESPERRT\\T2.INF");
    s.choices = {L"C:\\GESPERRT\\T2.INF", kKurz};
    EXPECT_EQ(s.Export(Input(L"&A", L"a.exe %1")), ExportOutcome::Written);
    EXPECT_EQ(s.dialogs, 2);
    ASSERT_EQ(s.boxes.size(), 1u);
    EXPECT_EQ(s.boxes[0].prompt, std::wstring(kInfNotCreatable) + L"C:\\GESPERRT\\T2.INF\r" + Fakes::kCause);
    EXPECT_EQ(s.boxes[0].style, kError);
    ASSERT_EQ(s.causes.size(), 1u);
    EXPECT_EQ(s.causes[0].error, toolbox::kErrorAccessDenied);
    EXPECT_EQ(s.causes[0].path, L"C:\\GESPERRT\\T2.INF");
    EXPECT_EQ(s.files.Names(L"C:\\INF\\"), Names{L"kurz.inf"});
}

TEST(ExportScript, CancelledDialogStops) {
    Fakes s;
    s.choices = {L"C:\\INF\\langername.inf"};
    EXPECT_EQ(s.Export(Input(L"&A", L"a.exe %1")), ExportOutcome::Stopped);
    EXPECT_EQ(s.dialogs, 2);
    EXPECT_EQ(s.files.Names(L"C:\\INF\\"), Names{});
}

TEST(ExportScript, BackslashInTheEntryIsRefusedFirst) {
    Fakes s;
    s.choices = {kKurz};
    EXPECT_EQ(s.Export(Input(L"&A\\B", L"a.exe %1")), ExportOutcome::Stopped);
    ASSERT_EQ(s.boxes.size(), 1u);
    EXPECT_EQ(s.boxes[0].prompt, kBackslashInEntry);
    EXPECT_EQ(s.dialogs, 0);
}

// The short form is asked of a file that exists: one made for the question goes again, one that
// was there stays as it was until the script replaces it.
TEST(ExportScript, TheNameIsCheckedWithoutHarmingAFileThatWasThere) {
    const std::wstring deep = L"C:\\INF\\AAAAAAAA\\BBBBBBBB\\CCCCCCCC\\DDDDDDDD\\EEEEEEEE\\FFFFFFFF\\";
    struct Case {
        const char* what;
        std::function<void(Fakes&)> arrange;
        std::deque<std::wstring> choices;
        std::string longNamed;  // C:\INF\langername.inf afterwards
        Names names;            // in C:\INF afterwards
    };
    const Case cases[] = {
        {"a new file", [](Fakes&) {}, {kKurz}, "<missing>", {L"kurz.inf"}},
        {"a script there is replaced",
         [](Fakes& s) { s.files.AddFile(kKurz, "alt"); },
         {kKurz},
         "<missing>",
         {L"kurz.inf"}},
        {"a long-named file there stays",
         [](Fakes& s) { s.files.AddFile(L"C:\\INF\\langername.inf", "alt"); },
         {L"C:\\INF\\langername.inf", kKurz},
         "alt",
         {L"kurz.inf", L"langername.inf"}},
        {"a short form longer than 66 characters",
         [&deep](Fakes& s) { s.files.AddFolder(deep); },
         {deep + L"kurz.inf", kKurz},
         "<missing>",
         {L"AAAAAAAA", L"kurz.inf"}},
    };
    for (const Case& c : cases) {
        Fakes s;
        c.arrange(s);
        s.choices = c.choices;
        EXPECT_EQ(s.Export(Input(L"&A", L"a.exe %1")), ExportOutcome::Written) << c.what;
        EXPECT_EQ(s.boxes.size(), c.choices.size() - 1) << c.what;
        for (const auto& box : s.boxes) EXPECT_EQ(box.prompt, kNotShortName) << c.what;
        EXPECT_EQ(s.files.Content(kKurz).substr(0, 9), "[version]") << c.what;
        EXPECT_EQ(s.files.Content(L"C:\\INF\\langername.inf"), c.longNamed) << c.what;
        EXPECT_EQ(s.files.Names(L"C:\\INF\\"), c.names) << c.what;
        EXPECT_EQ(s.files.Names(deep), Names{}) << c.what;
    }
}

TEST(ExportScript, AnyFileAsksForTheWrapper) {
    for (const int answer : {vbYes, vbNo}) {
        SCOPED_TRACE(answer);
        Fakes s;
        s.answers = {answer};
        s.choices = {kKurz};
        EXPECT_EQ(s.Export(Input(L"&A", L"a.exe %1", ObjectChoice::FileType, L"*")), ExportOutcome::Written);
        ASSERT_EQ(s.boxes.size(), 1u);
        EXPECT_EQ(s.boxes[0].prompt, kWrapperQuestion);
        EXPECT_EQ(s.boxes[0].style, platform::vbYesNo);
        const std::string inf = s.files.Content(kKurz);
        EXPECT_EQ(inf.find("%17%\\Quenzil.exe") != std::string::npos, answer == vbYes);
        EXPECT_EQ(s.files.Content(L"C:\\INF\\Quenzil.exe"), answer == vbYes ? kCompanionBytes : "<missing>");
    }
}

// An older companion beside the script is replaced; in the program folder the companion is
// already where the script wants it.
TEST(ExportScript, TheCompanionGoesBesideTheScriptUnlessItLiesThere) {
    struct Case {
        const char* what;
        std::function<void(Fakes&)> arrange;
        std::wstring script;
        std::wstring companion;  // beside the script
    };
    const Case cases[] = {
        {"an older one there", [](Fakes& s) { s.files.AddFile(L"C:\\INF\\Quenzil.exe", "alt"); }, kKurz,
         L"C:\\INF\\Quenzil.exe"},
        {"the program folder", [](Fakes& s) { s.files.Fail(toolbox::testing::kCopyOp); },
         std::wstring(kProgramFolder) + L"kurz.inf", std::wstring(kProgramFolder) + L"Quenzil.exe"},
        {"the program folder spelt otherwise", [](Fakes& s) { s.files.Fail(toolbox::testing::kCopyOp); },
         L"c:\\RUVON\\kurz.inf", std::wstring(kProgramFolder) + L"Quenzil.exe"},
    };
    for (const Case& c : cases) {
        Fakes s;
        c.arrange(s);
        s.answers = {vbYes};
        s.choices = {c.script};
        EXPECT_EQ(s.Export(Input(L"&A", L"a.exe %1", ObjectChoice::FileType, L"*")), ExportOutcome::Written) << c.what;
        EXPECT_EQ(s.boxes.size(), 1u) << c.what;
        EXPECT_EQ(s.files.Content(c.companion), kCompanionBytes) << c.what;
        EXPECT_EQ(s.files.Paths(L"C:\\INF\\~Quenzil.exe.*.neu"), std::vector<std::wstring>{}) << c.what;
    }
}

// Each failure box but the missing companion's names the cause, asked for the file that failed.
TEST(ExportScript, CompanionOrWriteFailuresLeaveNoScript) {
    struct Case {
        bool companion, copyWorks, writeWorks;
        std::wstring message;
        const wchar_t* failedPath;  // nullptr: no cause asked
    };
    const std::wstring cause = Fakes::kCause;
    const Case cases[] = {
        {false, true, true, kCompanionMissing, nullptr},
        {true, false, true, kCompanionNotCopied + (L"\r" + cause), L"C:\\INF\\Quenzil.exe"},
        {true, true, false, kInfNotWritten + (L"C:\\INF\\kurz.inf\r" + cause), kKurz},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.message));
        Fakes s;
        s.answers = {vbYes};
        s.choices = {kKurz};
        if (!c.companion) s.files.Delete(std::wstring(kProgramFolder) + L"Quenzil.exe");
        if (!c.copyWorks) s.files.Fail(toolbox::testing::kCopyOp, {}, -1, 0, toolbox::kErrorDiskFull);
        if (!c.writeWorks) s.files.Fail(toolbox::testing::kRenameOp, kKurz, -1, 0, toolbox::kErrorDiskFull);
        EXPECT_EQ(s.Export(Input(L"&A", L"a.exe %1", ObjectChoice::FileType, L"*")), ExportOutcome::Failed);
        ASSERT_EQ(s.boxes.size(), 2u);
        EXPECT_EQ(s.boxes[1].prompt, c.message);
        EXPECT_EQ(s.boxes[1].style, kError);
        EXPECT_FALSE(s.files.Exists(kKurz));
        ASSERT_EQ(s.causes.size(), c.failedPath ? 1u : 0u);
        if (c.failedPath) {
            EXPECT_EQ(s.causes[0].error, toolbox::kErrorDiskFull);
            EXPECT_EQ(s.causes[0].path, c.failedPath);
        }
    }
}
