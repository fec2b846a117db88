#include "file-splitter/core/RestoreJoin.h"
#include "file-splitter/core/RestoreTexts.h"
#include "platform/codes/MsgBoxCodes.h"
#include "toolbox/testing/MemoryFileSystem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <deque>
#include <map>

using namespace trenzo;
using namespace platform;

namespace {

// Files in memory; "A:\" is the drive whose disk the test changes at each disk prompt.
struct FakeRestore : RestoreEvents {
    toolbox::testing::MemoryFileSystem fs;
    std::vector<std::map<std::wstring, std::string>> disksToCome;
    std::deque<int> answers;
    std::deque<std::optional<std::wstring>> folderAnswers;
    std::deque<std::optional<std::wstring>> nameAnswers;
    std::vector<std::wstring> prompts;

    FakeRestore() {
        fs.AddFolder(L"C:\\Daten");
        fs.AddFolder(L"D:\\Neu");
    }
    std::size_t Temporaries() const { return fs.Paths(L"*\\~*.neu").size(); }

    int Ask(const std::wstring& prompt, int) override {
        prompts.push_back(prompt);
        if (prompt.find(L"Bitte legen Sie") != std::wstring::npos && !disksToCome.empty()) {
            fs.TakeDisk(L"A:\\");
            for (const auto& [name, content] : disksToCome.front()) fs.AddFile(L"A:\\" + name, content);
            disksToCome.erase(disksToCome.begin());
        }
        if (answers.empty()) return vbOK;
        const int answer = answers.front();
        answers.pop_front();
        return answer;
    }
    std::vector<std::wstring> causesAsked;  // the files whose cause was asked
    std::wstring Cause(unsigned long error, const std::wstring& path) override {
        causesAsked.push_back(path);
        return L"<Ursache " + std::to_wstring(error) + L" " + path + L">";
    }
    // The one cause asked, of a file in C:\Daten written under a temporary name.
    std::wstring TemporaryCause(unsigned long error) const {
        if (causesAsked.size() != 1 || !toolbox::testing::PathLike(L"C:\\Daten\\~Brief.doc*.neu", causesAsked[0]))
            return L"<not the temporary file's cause>";
        return L"<Ursache " + std::to_wstring(error) + L" " + causesAsked[0] + L">";
    }
    std::optional<std::wstring> AskFolder(const std::wstring& prompt, const std::wstring& folder) override {
        return Typed(folderAnswers, prompt, folder);
    }
    std::optional<std::wstring> AskName(const std::wstring& prompt, const std::wstring& proposal) override {
        return Typed(nameAnswers, prompt, proposal);
    }
    // Records the prompt with the text offered; the next scripted answer, else the text as offered.
    std::optional<std::wstring> Typed(std::deque<std::optional<std::wstring>>& answers, const std::wstring& prompt,
                                      const std::wstring& offered) {
        prompts.push_back(prompt + L" [" + offered + L"]");
        if (answers.empty()) return offered;
        auto answer = answers.front();
        answers.pop_front();
        return answer;
    }
};

const Trailer kTrailer{10, L"C:\\Daten\\", L"Brief.doc", L"BRIEF.DOC"};

}  // namespace

TEST(RestoreJoin, JoinsThePiecesDiskByDiskUnderATemporaryName) {
    FakeRestore fake;
    fake.fs.AddFile(L"A:\\ZulkMe01.sys", "0123");
    fake.disksToCome = {{{L"ZulkMe02.sys", "4567"}}, {{L"ZulkMe03.sys", "89"}}};
    Joiner joiner(fake.fs, fake);
    ASSERT_EQ(joiner.Join(kTrailer, L"A:\\"), RestoreOutcome::Restored);
    EXPECT_EQ(fake.fs.Content(L"C:\\Daten\\Brief.doc"), "0123456789");
    EXPECT_EQ(fake.Temporaries(), 0u);
    EXPECT_EQ(fake.prompts,
              (std::vector<std::wstring>{zulk::AskFolder(L"Brief.doc") + L" [C:\\Daten\\]", zulk::InsertDisk(2),
                                         zulk::InsertDisk(3), zulk::Restored(L"C:\\Daten\\Brief.doc")}));
}

TEST(RestoreJoin, WrongOrMissingDisksAreAskedForAgain) {
    FakeRestore fake;
    fake.fs.AddFile(L"A:\\ZulkMe01.sys", "0123");
    // The user first puts in a disk without the piece, then one whose piece would overshoot.
    fake.disksToCome = {{}, {{L"ZulkMe02.sys", "4567890"}}, {{L"ZulkMe02.sys", "456789"}}};
    Joiner joiner(fake.fs, fake);
    ASSERT_EQ(joiner.Join(kTrailer, L"A:\\"), RestoreOutcome::Restored);
    EXPECT_EQ(fake.fs.Content(L"C:\\Daten\\Brief.doc"), "0123456789");
    EXPECT_EQ(fake.prompts[2], zulk::PieceMissing(L"ZulkMe02.sys", 2));
    EXPECT_EQ(fake.prompts[3], zulk::PieceForeign(L"ZulkMe02.sys", 2));
}

TEST(RestoreJoin, NeverOverwritesWithoutAsking) {
    FakeRestore fake;
    fake.fs.AddFile(L"A:\\ZulkMe01.sys", "0123456789");
    fake.fs.AddFile(L"C:\\Daten\\Brief.doc", "old");
    fake.answers = {vbNo};
    fake.folderAnswers = {std::wstring(L"C:\\Daten"), std::wstring(L"X:\\fehlt"), std::wstring(L"D:\\Neu")};
    Joiner joiner(fake.fs, fake);
    ASSERT_EQ(joiner.Join(kTrailer, L"A:\\"), RestoreOutcome::Restored);
    EXPECT_EQ(fake.fs.Content(L"C:\\Daten\\Brief.doc"), "old");
    EXPECT_EQ(fake.fs.Content(L"D:\\Neu\\Brief.doc"), "0123456789");
    EXPECT_EQ(fake.prompts[1], zulk::AlreadyThere(L"C:\\Daten\\Brief.doc"));
    EXPECT_EQ(fake.prompts[3], zulk::NoFolder(L"X:\\fehlt"));
}

TEST(RestoreJoin, CancelAndFullTargetLeaveNoTemporaryFile) {
    FakeRestore fake;
    fake.fs.AddFile(L"A:\\ZulkMe01.sys", "01234");
    fake.answers = {vbCancel, vbYes};
    Joiner joiner(fake.fs, fake);
    EXPECT_EQ(joiner.Join(kTrailer, L"A:\\"), RestoreOutcome::Cancelled);
    EXPECT_EQ(fake.fs.Paths().size(), 1u);

    FakeRestore full;
    full.fs.AddFile(L"A:\\ZulkMe01.sys", "0123456789");
    full.fs.SetCapacity(L"C:\\", 4);
    Joiner fullJoiner(full.fs, full);
    EXPECT_EQ(fullJoiner.Join(kTrailer, L"A:\\"), RestoreOutcome::Failed);
    EXPECT_EQ(full.fs.Paths().size(), 1u);
    EXPECT_EQ(full.prompts.back(), zulk::WriteFailed(full.TemporaryCause(toolbox::kErrorDiskFull)));
}

// A write that fails names its cause, whatever it is: the disk is not taken to be full.
TEST(RestoreJoin, AFailedWriteNamesItsCause) {
    using namespace toolbox::testing;
    struct Case {
        const char* name;
        unsigned operation;
        unsigned long error;
    };
    const Case cases[] = {
        {"a write-protected disk", kWriteOp, toolbox::kErrorWriteProtect},
        {"a write refused", kWriteOp, toolbox::kErrorAccessDenied},
        {"the flush on closing", kCloseOp, toolbox::kErrorDiskFull},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeRestore fake;
        fake.fs.AddFile(L"A:\\ZulkMe01.sys", "0123456789");
        fake.fs.Fail(c.operation, L"C:\\Daten\\~*", -1, 0, c.error);
        Joiner joiner(fake.fs, fake);
        EXPECT_EQ(joiner.Join(kTrailer, L"A:\\"), RestoreOutcome::Failed);
        EXPECT_EQ(fake.prompts.back(), zulk::WriteFailed(fake.TemporaryCause(c.error)));
        EXPECT_EQ(fake.fs.Paths().size(), 1u);
    }
}

// A read-only file of the user's named as the restored file's temporary file once was stays as
// it is, when the file is restored over the old one and when the restore is cancelled.
TEST(RestoreJoin, TheUsersFileOfALikeNameStays) {
    for (const int answer : {vbOK, vbCancel}) {
        SCOPED_TRACE(answer);
        FakeRestore fake;
        fake.fs.AddFile(L"A:\\ZulkMe01.sys", "01234");
        fake.disksToCome = {{{L"ZulkMe02.sys", "56789"}}};
        fake.fs.AddFile(L"C:\\Daten\\Brief.doc", "alt");
        fake.fs.AddFile(L"C:\\Daten\\~Brief.doc.neu", "vom Benutzer", toolbox::testing::MemoryFileSystem::kDefaultTime,
                        toolbox::kReadOnly);
        fake.answers = {vbYes, answer, vbYes};  // replace; the second disk or cancel; really cancel
        Joiner joiner(fake.fs, fake);
        EXPECT_EQ(joiner.Join(kTrailer, L"A:\\"),
                  answer == vbOK ? RestoreOutcome::Restored : RestoreOutcome::Cancelled);
        EXPECT_EQ(fake.fs.Content(L"C:\\Daten\\Brief.doc"), answer == vbOK ? "0123456789" : "alt");
        EXPECT_EQ(fake.fs.Files(L"C:\\Daten\\").size(), 2u);
        EXPECT_EQ(fake.fs.Content(L"C:\\Daten\\~Brief.doc.neu"), "vom Benutzer");
        EXPECT_EQ(fake.fs.Find(L"C:\\Daten\\~Brief.doc.neu")->attributes, unsigned{toolbox::kReadOnly});
    }
}

TEST(RestoreJoin, OnlyBareNamesFromTheTrailer) {
    const std::pair<const wchar_t*, bool> cases[] = {
        {L"Brief.doc", true},
        {L"a b.txt", true},
        {L"..\\..\\Windows\\win.ini", false},
        {L"C:\\x.txt", false},
        {L"sub/x.txt", false},
        {L"..", false},
        {L".", false},
        {L"", false},
        {L"con", false},
        {L"NUL.txt", false},
        {L"com1", false},
        {L"COM10", true},
        {L"x?.txt", false},
        {L"a\tb", false},
        {L"Gro\u00DF.zip", true},
        // Windows reserves the ports with superscript digits as well, but only one to three.
        {L"COM\u00B9", false},
        {L"com\u00B2.txt", false},
        {L"LPT\u00B3", false},
        {L"lpt\u00B9 .log", false},
        {L"COM\u2074", true},
        {L"LPT\u00B9\u00B9", true}};
    for (const auto& [name, bare] : cases) EXPECT_EQ(IsBareFileName(name), bare) << name;
    EXPECT_EQ(RestoreName({1, L"", L"..\\evil.exe", L"ok.txt"}), L"ok.txt");
    EXPECT_FALSE(RestoreName({1, L"", L"C:\\a", L"\\b"}));
    EXPECT_FALSE(RestoreName({1, L"", L"COM\u00B9", L"lpt\u00B2.txt"}));
}

// A name the restore program cannot use (a character the trailer's code page could not spell
// arrives as "?"; a reserved name; a forged path) is no fault of the disk: the user names the
// file, starting from a proposal, and the name is never used as it stands.
TEST(RestoreJoin, NamesItCannotUseAreAskedFor) {
    struct Case {
        std::wstring stored, command;
        std::wstring proposal;                           // offered in the name prompt
        std::vector<std::optional<std::wstring>> typed;  // the user's answers, one per prompt
        std::wstring restored;                           // the file rebuilt in C:\Daten, or none
    };
    const Case cases[] = {
        {L"?mega.bin", L"?mega.bin", L"_mega.bin", {std::wstring(L"_mega.bin")}, L"_mega.bin"},
        {L"?mega.bin", L"?mega.bin", L"_mega.bin", {std::wstring(L"\u03A9mega.bin")}, L"\u03A9mega.bin"},
        {L"???.txt",
         L"???.txt",
         L"___.txt",
         {std::wstring(L"a:b"), std::wstring(L"nul"), std::wstring(L"ab.txt")},
         L"ab.txt"},
        {L"COM\u00B9", L"COM\u00B9", L"_COM\u00B9", {std::wstring(L"_COM\u00B9")}, L"_COM\u00B9"},
        {L"..\\x", L"C:\\y", L".._x", {std::wstring(L".._x")}, L".._x"},
        {L"", L"?.doc", L"_.doc", {std::wstring(L"_.doc")}, L"_.doc"},
        {L"con", L"..", L"_con", {std::nullopt}, L""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.stored) + " / " + testing::PrintToString(c.command));
        FakeRestore fake;
        fake.fs.AddFile(L"A:\\ZulkMe01.sys", "0123456789");
        fake.nameAnswers.assign(c.typed.begin(), c.typed.end());
        Joiner joiner(fake.fs, fake);
        const RestoreOutcome outcome = joiner.Join({10, L"C:\\Daten\\", c.stored, c.command}, L"A:\\");
        ASSERT_GE(fake.prompts.size(), c.typed.size());
        EXPECT_EQ(fake.prompts[0], zulk::BadName(c.stored) + L" [" + c.proposal + L"]");
        for (std::size_t i = 1; i < c.typed.size(); ++i)
            EXPECT_EQ(fake.prompts[i], zulk::BadName(*c.typed[i - 1]) + L" [" + *c.typed[i - 1] + L"]");
        EXPECT_EQ(std::count(fake.prompts.begin(), fake.prompts.end(), zulk::kBadTrailer), 0);
        if (c.restored.empty()) {
            EXPECT_EQ(outcome, RestoreOutcome::Cancelled);
            EXPECT_EQ(fake.fs.Paths().size(), 1u);
            continue;
        }
        EXPECT_EQ(outcome, RestoreOutcome::Restored);
        EXPECT_EQ(fake.prompts[c.typed.size()], zulk::AskFolder(c.restored) + L" [C:\\Daten\\]");
        EXPECT_EQ(fake.fs.Content(L"C:\\Daten\\" + c.restored), "0123456789");
        EXPECT_EQ(fake.fs.Paths().size(), 2u);  // the piece and the rebuilt file, nothing beside them
    }
}

TEST(RestoreJoin, ImageEndOfAProgram) {
    // A minimal image: headers of 0x200 bytes and two sections, the last ending at 0x1400.
    std::string image(0x1400, '\0');
    image[0] = 'M', image[1] = 'Z';
    auto put32 = [&](std::size_t at, std::uint32_t v) {
        for (int i = 0; i < 4; ++i) image[at + i] = static_cast<char>(v >> (8 * i) & 0xFF);
    };
    auto put16 = [&](std::size_t at, std::uint16_t v) {
        image[at] = static_cast<char>(v & 0xFF), image[at + 1] = static_cast<char>(v >> 8);
    };
    put32(0x3C, 0x80);
    std::memcpy(&image[0x80], "PE\0\0", 4);
    put16(0x86, 2);     // sections
    put16(0x94, 0xF0);  // optional header size
    put32(0x98 + 60, 0x200);
    const std::size_t table = 0x98 + 0xF0;
    put32(table + 16, 0x1000), put32(table + 20, 0x400);
    put32(table + 40 + 16, 0x200), put32(table + 40 + 20, 0x200);
    EXPECT_EQ(ImageEnd(image), 0x1400u);
    const std::string withTrailer = image + "10\r\nC:\\\r\na\r\nb\r\n";
    const auto end = ImageEnd(withTrailer);
    ASSERT_TRUE(end);
    EXPECT_TRUE(ParseTrailer(std::string_view(withTrailer).substr(*end)));
    EXPECT_FALSE(ImageEnd(image.substr(0, 0x1000)));  // cut off inside a section
    EXPECT_FALSE(ImageEnd("MZ"));
    EXPECT_FALSE(ImageEnd(std::string(0x100, 'x')));
}
