#include "MemoryFileSystem.h"
#include "MsgBoxCodes.h"
#include "RestoreJoin.h"
#include "RestoreTexts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <deque>
#include <map>

using namespace trenzo;
using namespace platform;
namespace texts = trenzo::restore_texts;

namespace {

// Files in memory; "A:\" is the drive whose disk the test changes at each disk prompt.
struct FakeRestore : RestoreEvents {
    toolbox::testing::MemoryFileSystem fs;
    std::vector<std::map<std::wstring, std::string>> disksToCome;
    std::deque<int> answers;
    std::deque<std::optional<std::wstring>> folderAnswers;
    std::vector<std::wstring> prompts;

    FakeRestore() {
        fs.AddFolder(L"C:\\Daten");
        fs.AddFolder(L"D:\\Neu");
    }
    std::size_t Temporaries() const {
        const auto paths = fs.Paths();
        return static_cast<std::size_t>(
            std::count_if(paths.begin(), paths.end(), [](const std::wstring& path) { return path.ends_with(L".tmp"); }));
    }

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
    std::optional<std::wstring> AskFolder(const std::wstring& prompt, const std::wstring& folder) override {
        prompts.push_back(prompt + L" [" + folder + L"]");
        if (folderAnswers.empty()) return folder;
        auto answer = folderAnswers.front();
        folderAnswers.pop_front();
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
    EXPECT_EQ(fake.prompts, (std::vector<std::wstring>{texts::AskFolder(L"Brief.doc") + L" [C:\\Daten\\]", texts::InsertDisk(2),
                                                       texts::InsertDisk(3), texts::Restored(L"C:\\Daten\\Brief.doc")}));
}

TEST(RestoreJoin, WrongOrMissingDisksAreAskedForAgain) {
    FakeRestore fake;
    fake.fs.AddFile(L"A:\\ZulkMe01.sys", "0123");
    // The user first puts in a disk without the piece, then one whose piece would overshoot.
    fake.disksToCome = {{}, {{L"ZulkMe02.sys", "4567890"}}, {{L"ZulkMe02.sys", "456789"}}};
    Joiner joiner(fake.fs, fake);
    ASSERT_EQ(joiner.Join(kTrailer, L"A:\\"), RestoreOutcome::Restored);
    EXPECT_EQ(fake.fs.Content(L"C:\\Daten\\Brief.doc"), "0123456789");
    EXPECT_EQ(fake.prompts[2], texts::PieceMissing(L"ZulkMe02.sys", 2));
    EXPECT_EQ(fake.prompts[3], texts::PieceForeign(L"ZulkMe02.sys", 2));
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
    EXPECT_EQ(fake.prompts[1], texts::AlreadyThere(L"C:\\Daten\\Brief.doc"));
    EXPECT_EQ(fake.prompts[3], texts::NoFolder(L"X:\\fehlt"));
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
    EXPECT_EQ(full.prompts.back(), texts::kWriteFailed);
}

TEST(RestoreJoin, OnlyBareNamesFromTheTrailer) {
    const std::pair<const wchar_t*, bool> cases[] = {
        {L"Brief.doc", true}, {L"a b.txt", true}, {L"..\\..\\Windows\\win.ini", false}, {L"C:\\x.txt", false},
        {L"sub/x.txt", false}, {L"..", false}, {L".", false}, {L"", false}, {L"con", false}, {L"NUL.txt", false},
        {L"com1", false}, {L"COM10", true}, {L"x?.txt", false}, {L"a\tb", false}, {L"Gro\u00DF.zip", true}};
    for (const auto& [name, bare] : cases) EXPECT_EQ(IsBareFileName(name), bare) << name;
    EXPECT_EQ(RestoreName({1, L"", L"..\\evil.exe", L"ok.txt"}), L"ok.txt");
    EXPECT_FALSE(RestoreName({1, L"", L"C:\\a", L"\\b"}));

    FakeRestore fake;
    Joiner joiner(fake.fs, fake);
    EXPECT_EQ(joiner.Join({1, L"C:\\", L"..\\x", L"C:\\y"}, L"A:\\"), RestoreOutcome::Failed);
    EXPECT_EQ(fake.prompts, std::vector<std::wstring>{texts::kBadTrailer});
}

TEST(RestoreJoin, ImageEndOfAProgram) {
    // A minimal image: headers of 0x200 bytes and two sections, the last ending at 0x1400.
    std::string image(0x1400, '\0');
    image[0] = 'M', image[1] = 'Z';
    auto put32 = [&](std::size_t at, std::uint32_t v) {
        for (int i = 0; i < 4; ++i) image[at + i] = static_cast<char>(v >> (8 * i) & 0xFF);
    };
    auto put16 = [&](std::size_t at, std::uint16_t v) { image[at] = static_cast<char>(v & 0xFF), image[at + 1] = static_cast<char>(v >> 8); };
    put32(0x3C, 0x80);
    std::memcpy(&image[0x80], "PE\0\0", 4);
    put16(0x86, 2);      // sections
    put16(0x94, 0xF0);   // optional header size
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
