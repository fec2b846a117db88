#include "context-menu-editor/core/ExportScript.h"
#include "context-menu-editor/core/InfScript.h"
#include "context-menu-editor/core/Texts.h"
#include "platform/codes/MsgBoxCodes.h"

#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <vector>

using namespace ruvon;
using platform::vbNo;
using platform::vbYes;

namespace {

// Records what the export asks and writes; answers from queues.
class FakeSurface : public ExportSurface {
public:
    struct Box {
        std::wstring prompt;
        int style;
    };
    int MsgBox(const std::wstring& prompt, int style) override {
        boxes.push_back({prompt, style});
        if (answers.empty()) return platform::vbOK;
        const int a = answers.front();
        answers.pop_front();
        return a;
    }
    void ShowCommand(const std::wstring& command) override { shownCommand = command; }
    std::optional<std::wstring> ChooseInfFile() override {
        ++dialogs;
        if (choices.empty()) return std::nullopt;
        std::wstring c = choices.front();
        choices.pop_front();
        return c;
    }
    NameProbe ProbeName(const std::wstring& path) override { return probes.at(path); }
    bool HasCompanion() override { return companion; }
    bool CopyCompanion(const std::wstring& folder) override {
        copiedTo = folder;
        return copyWorks;
    }
    bool WriteFile(const std::wstring& path, const std::string& bytes) override {
        if (!writeWorks) return false;
        files[path] = bytes;
        return true;
    }
    std::wstring FailureCause() override { return kCause; }
    LocalTime Now() override { return {1997, 12, 15, 14, 23, 45}; }

    static constexpr wchar_t kCause[] = L"Der Datentr\u00E4ger ist voll.";

    std::deque<int> answers;
    std::deque<std::wstring> choices;
    std::map<std::wstring, NameProbe> probes{
        {L"C:\\INF\\kurz.inf", {L"C:\\INF\\KURZ.INF", L"kurz.inf"}},
        {L"C:\\INF\\langername.inf", {L"C:\\INF\\LANGER~1.INF", L"langername.inf"}},
    };
    std::vector<Box> boxes;
    std::wstring shownCommand = L"(untouched)";
    std::wstring copiedTo;
    int dialogs = 0;
    bool companion = true, copyWorks = true, writeWorks = true;
    std::map<std::wstring, std::string> files;
};

ExportInput Input(const wchar_t* entry, const wchar_t* command, ObjectChoice choice = ObjectChoice::Drives,
                  const std::wstring& item = L"") {
    return {entry, command, choice, item};
}

constexpr int kQuestion = platform::vbYesNo | platform::vbQuestion | platform::vbDefaultButton2;
constexpr int kError = platform::vbCritical;

}  // namespace

TEST(ExportScript, WritesTheTidiedCommandForTheChosenObject) {
    FakeSurface s;
    s.choices = {L"C:\\INF\\kurz.inf"};
    EXPECT_EQ(ExportScript(Input(L"Mit &Notepad", L"  notepad.exe %1  ", ObjectChoice::FileType,
                                 L".txt  ( = txtfile)" + std::wstring(200, L' ') + L"\x01txtfile"),
                           s),
              ExportOutcome::Written);
    EXPECT_TRUE(s.boxes.empty());
    EXPECT_EQ(s.shownCommand, L"notepad.exe \"%1\"");
    const InfScript expected{L"Mit &Notepad", L"notepad.exe \"%1\"", L"txtfile", L"KURZ.INF", L"[F0F39EF1E8D2]", false};
    EXPECT_EQ(s.files.at(L"C:\\INF\\kurz.inf"), InfFileBytes(expected));
    EXPECT_EQ(s.copiedTo, L"");
}

TEST(ExportScript, QuestionsAnsweredNoWriteNothing) {
    struct Case {
        const wchar_t* entry;
        const wchar_t* command;
        const wchar_t* question;
    };
    const Case cases[] = {
        {L"Ohne Hotkey", L"x.exe %1", texts::kNoHotkey},
        {L"&Mit", L"x.exe", texts::kNoPlaceholder},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(std::wstring(c.entry)));
        FakeSurface s;
        s.answers = {vbNo};
        s.choices = {L"C:\\INF\\kurz.inf"};
        EXPECT_EQ(ExportScript(Input(c.entry, c.command), s), ExportOutcome::Stopped);
        ASSERT_EQ(s.boxes.size(), 1u);
        EXPECT_EQ(s.boxes[0].prompt, c.question);
        EXPECT_EQ(s.boxes[0].style, kQuestion);
        EXPECT_EQ(s.dialogs, 0);
        EXPECT_EQ(s.shownCommand, L"(untouched)");
        EXPECT_TRUE(s.files.empty());
    }
}

TEST(ExportScript, CommandWithoutPlaceholderConfirmedStaysAsTyped) {
    FakeSurface s;
    s.answers = {vbYes, vbYes};
    s.choices = {L"C:\\INF\\kurz.inf"};
    EXPECT_EQ(ExportScript(Input(L"Ohne", L"  calc.exe  "), s), ExportOutcome::Written);
    EXPECT_EQ(s.boxes.size(), 2u);
    EXPECT_EQ(s.shownCommand, L"(untouched)");
    EXPECT_NE(s.files.at(L"C:\\INF\\kurz.inf").find("\\command,,,\"calc.exe\"\r\n"), std::string::npos);
}

TEST(ExportScript, LongNameIsRefusedAndTheDialogComesBack) {
    FakeSurface s;
    s.choices = {L"C:\\INF\\langername.inf", L"C:\\INF\\kurz.inf"};
    EXPECT_EQ(ExportScript(Input(L"&A", L"a.exe %1"), s), ExportOutcome::Written);
    EXPECT_EQ(s.dialogs, 2);
    ASSERT_EQ(s.boxes.size(), 1u);
    EXPECT_EQ(s.boxes[0].prompt, texts::kNotShortName);
    EXPECT_EQ(s.boxes[0].style, kError);
    EXPECT_EQ(s.files.size(), 1u);
    EXPECT_EQ(s.files.count(L"C:\\INF\\kurz.inf"), 1u);
}

TEST(ExportScript, AFolderWhereNoFileCanBeCreatedIsNamedAndTheDialogComesBack) {
    FakeSurface s;
    s.probes[L"C:\\GESPERRT\\T2.INF"] = {L"", L"", false};
    s.choices = {L"C:\\GESPERRT\\T2.INF", L"C:\\INF\\kurz.inf"};
    EXPECT_EQ(ExportScript(Input(L"&A", L"a.exe %1"), s), ExportOutcome::Written);
    EXPECT_EQ(s.dialogs, 2);
    ASSERT_EQ(s.boxes.size(), 1u);
    EXPECT_EQ(s.boxes[0].prompt,
              std::wstring(texts::kInfNotCreatable) + L"\rC:\\GESPERRT\\T2.INF\r" + FakeSurface::kCause);
    EXPECT_EQ(s.boxes[0].style, kError);
    EXPECT_EQ(s.files.size(), 1u);
    EXPECT_EQ(s.files.count(L"C:\\INF\\kurz.inf"), 1u);
}

TEST(ExportScript, CancelledDialogStops) {
    FakeSurface s;
    s.choices = {L"C:\\INF\\langername.inf"};
    EXPECT_EQ(ExportScript(Input(L"&A", L"a.exe %1"), s), ExportOutcome::Stopped);
    EXPECT_EQ(s.dialogs, 2);
    EXPECT_TRUE(s.files.empty());
}

TEST(ExportScript, BackslashInTheEntryIsRefusedFirst) {
    FakeSurface s;
    s.choices = {L"C:\\INF\\kurz.inf"};
    EXPECT_EQ(ExportScript(Input(L"&A\\B", L"a.exe %1"), s), ExportOutcome::Stopped);
    ASSERT_EQ(s.boxes.size(), 1u);
    EXPECT_EQ(s.boxes[0].prompt, texts::kBackslashInEntry);
    EXPECT_EQ(s.dialogs, 0);
}

TEST(ExportScript, AnyFileAsksForTheWrapper) {
    for (const int answer : {vbYes, vbNo}) {
        SCOPED_TRACE(answer);
        FakeSurface s;
        s.answers = {answer};
        s.choices = {L"C:\\INF\\kurz.inf"};
        EXPECT_EQ(ExportScript(Input(L"&A", L"a.exe %1", ObjectChoice::FileType, L"*"), s), ExportOutcome::Written);
        ASSERT_EQ(s.boxes.size(), 1u);
        EXPECT_EQ(s.boxes[0].prompt, texts::kWrapperQuestion);
        EXPECT_EQ(s.boxes[0].style, platform::vbYesNo);
        const std::string& inf = s.files.at(L"C:\\INF\\kurz.inf");
        EXPECT_EQ(inf.find("%17%\\Quenzil.exe") != std::string::npos, answer == vbYes);
        EXPECT_EQ(s.copiedTo, answer == vbYes ? L"C:\\INF\\" : L"");
    }
}

// Each failure box but the missing companion's names the cause.
TEST(ExportScript, CompanionOrWriteFailuresLeaveNoScript) {
    struct Case {
        bool companion, copyWorks, writeWorks;
        std::wstring message;
    };
    const std::wstring cause = FakeSurface::kCause;
    const Case cases[] = {
        {false, true, true, texts::kCompanionMissing},
        {true, false, true, texts::kCompanionNotCopied + (L"\r" + cause)},
        {true, true, false, texts::kInfNotWritten + (L"\rC:\\INF\\kurz.inf\r" + cause)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.message));
        FakeSurface s;
        s.answers = {vbYes};
        s.choices = {L"C:\\INF\\kurz.inf"};
        s.companion = c.companion;
        s.copyWorks = c.copyWorks;
        s.writeWorks = c.writeWorks;
        EXPECT_EQ(ExportScript(Input(L"&A", L"a.exe %1", ObjectChoice::FileType, L"*"), s), ExportOutcome::Failed);
        ASSERT_EQ(s.boxes.size(), 2u);
        EXPECT_EQ(s.boxes[1].prompt, c.message);
        EXPECT_EQ(s.boxes[1].style, kError);
        EXPECT_TRUE(s.files.empty());
    }
}
