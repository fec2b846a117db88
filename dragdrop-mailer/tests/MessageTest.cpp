#include "dragdrop-mailer/core/Message.h"
#include "dragdrop-mailer/core/Settings.h"
#include "dragdrop-mailer/core/Setup.h"
#include "toolbox/testing/MemoryFileSystem.h"

#include <gtest/gtest.h>

using namespace nuvick;

namespace {

using Items = std::vector<std::wstring>;

TEST(CommandLine, SplitAsThePlatformSplits) {
    const std::pair<const wchar_t*, Items> cases[] = {
        {L"", {}},
        {L"   ", {}},
        {L"C:\\a.txt", {L"C:\\a.txt"}},
        {L"   C:\\a.txt    C:\\b.doc   ", {L"C:\\a.txt", L"C:\\b.doc"}},
        {L"\"C:\\Eigene Dateien\\Brief.doc\" C:\\b.txt", {L"C:\\Eigene Dateien\\Brief.doc", L"C:\\b.txt"}},
        {L"C:\\Eigene\" \"Dateien\\x", {L"C:\\Eigene Dateien\\x"}},
        {L"a\tb", {L"a", L"b"}},
        {L"\"\"", {L""}},
        {L"C:\\ordner\\ D:\\", {L"C:\\ordner\\", L"D:\\"}},
        {L"a\\\\\"b c\"", {L"a\\b c"}},
        {L"a\\\"b", {L"a\"b"}},
    };
    for (const auto& [line, items] : cases)
        EXPECT_EQ(SplitCommandLine(line), items) << testing::PrintToString(std::wstring(line));
}

struct AttachmentCase {
    Items items;
    std::wstring listText;
    std::vector<int> attachedItems;  // 1-based command-line positions that are attached, in order
    size_t refusals;
};

TEST(Attachments, PositionsAndListFollowTheCommandLine) {
    // "Ordner" names a folder, "fehlt" nothing at all; everything else is a plain file.
    const auto inspect = [](const std::wstring& item) {
        if (item.find(L"Ordner") != std::wstring::npos) return ItemFacts{false, L"Ordner"};
        if (item.find(L"fehlt") != std::wstring::npos) return ItemFacts{false, L""};
        return ItemFacts{true, item.substr(item.find_last_of(L'\\') + 1)};
    };
    const AttachmentCase cases[] = {
        {{}, L"", {}, 0},
        {{L"C:\\a.txt"}, L"1: a.txt", {1}, 0},
        {{L"C:\\Ordner", L"C:\\a.txt", L"D:\\x\\b.doc"}, L"2: a.txt\r\n3: b.doc", {2, 3}, 1},
        {{L"C:\\a.txt", L"C:\\Ordner"}, L"1: a.txt\r\n", {1}, 1},
        {{L"C:\\a.txt", L"C:\\Ordner", L"C:\\b.txt"}, L"1: a.txt\r\n3: b.txt", {1, 3}, 1},
        {{L"C:\\fehlt", L"C:\\Ordner"}, L"", {}, 2},
    };
    for (const auto& c : cases) {
        const AttachmentPlan plan = PlanAttachments(c.items, inspect);
        const std::string what = testing::PrintToString(c.items);
        EXPECT_EQ(plan.listText, c.listText) << what;
        ASSERT_EQ(plan.attachments.size(), c.attachedItems.size()) << what;
        for (size_t k = 0; k < plan.attachments.size(); ++k) {
            EXPECT_EQ(plan.attachments[k].position, static_cast<int>(k)) << what;
            EXPECT_EQ(plan.attachments[k].path, c.items[c.attachedItems[k] - 1]) << what;
        }
        EXPECT_EQ(plan.refusals.size(), c.refusals) << what;
    }
    EXPECT_EQ(PlanAttachments({L"C:\\fehlt", L"C:\\Ordner"}, inspect).refusals, (Items{L"", L"Ordner"}));
}

TEST(Recipient, SendButtonAndTheThreeCases) {
    EXPECT_FALSE(SendEnabled(L"", L""));
    EXPECT_FALSE(SendEnabled(L"   ", L"  "));
    EXPECT_TRUE(SendEnabled(L" a", L""));
    EXPECT_TRUE(SendEnabled(L"", L"b "));

    const RecipientPlan onlyAddress = PlanRecipient(L"  ", L" ich@example.invalid ");
    EXPECT_EQ(onlyAddress.displayName, L"ich@example.invalid");
    EXPECT_EQ(onlyAddress.address, L"");
    EXPECT_FALSE(onlyAddress.resolveName);
    const RecipientPlan both = PlanRecipient(L" Max M\u00FCller ", L"max@example.invalid");
    EXPECT_EQ(both.displayName, L"Max M\u00FCller");
    EXPECT_EQ(both.address, L"max@example.invalid");
    EXPECT_FALSE(both.resolveName);
    const RecipientPlan onlyName = PlanRecipient(L"Max", L"   ");
    EXPECT_EQ(onlyName.displayName, L"Max");
    EXPECT_EQ(onlyName.address, L"");
    EXPECT_TRUE(onlyName.resolveName);
}

TEST(Setup, LinkNamesAndFolderNames) {
    for (const wchar_t* bad : {L"a\"b", L"a\\b", L"a/b", L"a:b", L"a*b", L"a?b", L"a<b", L"a>b", L"a|b"})
        EXPECT_FALSE(IsValidLinkName(bad)) << testing::PrintToString(std::wstring(bad));
    for (const wchar_t* good : {L"", L"Max M\u00FCller", L"a'b;c,d.e&f%g!h(i)[j]{k}~#+=", L"a\tb"})
        EXPECT_TRUE(IsValidLinkName(good)) << testing::PrintToString(std::wstring(good));
    EXPECT_EQ(CopyFolderName(0.0), L"00000000");
    EXPECT_EQ(CopyFolderName(0.5), L"40000000");
    EXPECT_EQ(CopyFolderName(1.0 / 2147483648.0), L"00000001");
    EXPECT_EQ(CopyFolderName(0.9999999999), L"80000000");
    EXPECT_EQ(CopyFolderName(0.123456789), L"0FCD6E9C");
}

// Only a plain file counts, as a listing without attributes finds it: a hidden or system file
// and a folder of that name do not.
TEST(Setup, TheMarkerFileBesideTheProgramChoosesSetUpMode) {
    struct Case {
        const wchar_t* besideProgram;  // nullptr: nothing
        bool folder;
        unsigned attributes;
        StartMode mode;
    };
    using toolbox::kArchive, toolbox::kHidden, toolbox::kReadOnly, toolbox::kSystem;
    using toolbox::testing::MemoryFileSystem;
    const Case cases[] = {
        {nullptr, false, 0, StartMode::Compose},
        {L"Nuvick.Root", false, 0, StartMode::Setup},
        {L"NUVICK.ROOT", false, 0, StartMode::Setup},
        {L"Nuvick.Root", false, kReadOnly | kArchive, StartMode::Setup},
        {L"Nuvick.Root", false, kHidden, StartMode::Compose},
        {L"Nuvick.Root", false, kSystem, StartMode::Compose},
        {L"Nuvick.Root", false, kReadOnly | kHidden | kSystem, StartMode::Compose},
        {L"Nuvick.Root", true, 0, StartMode::Compose},
        {L"Nuvick.Roo", false, 0, StartMode::Compose},
        {L"Sub\\Nuvick.Root", false, 0, StartMode::Compose},
    };
    for (const Case& c : cases) {
        MemoryFileSystem files;
        files.AddFolder(L"C:\\Nuvick");
        if (c.besideProgram && c.folder)
            files.AddFolder(L"C:\\Nuvick\\" + std::wstring(c.besideProgram));
        else if (c.besideProgram)
            files.AddFile(L"C:\\Nuvick\\" + std::wstring(c.besideProgram), "", MemoryFileSystem::kDefaultTime,
                          c.attributes);
        EXPECT_EQ(ChooseStartMode(files, L"C:\\Nuvick\\"), c.mode)
            << ::testing::PrintToString(std::wstring(c.besideProgram ? c.besideProgram : L"(nothing)")) << " folder "
            << c.folder << " attributes " << c.attributes;
    }
}

TEST(Settings, FieldsComeBackAsWritten) {
    const ComposeFields fields{L" Max \"M\u00FCller\" ", L"max@example.invalid", L"   Betreff mit Blanks  ",
                               L"Zeile 1\r\nZeile 2 mit \\N und \\\r\n" + std::wstring(40000, L'x')};
    toolbox::IniDocument ini;
    WriteFields(ini, fields);
    const ComposeFields back = ReadFields(toolbox::IniDocument(ini.Text()));
    EXPECT_EQ(back.name, fields.name);
    EXPECT_EQ(back.address, fields.address);
    EXPECT_EQ(back.subject, fields.subject);
    EXPECT_EQ(back.text, fields.text);
    EXPECT_NE(ini.Text().find(L"Nachricht=Zeile 1\\N\\LZeile 2 mit \\\\N und \\\\\\N\\L"), std::wstring::npos);
    EXPECT_EQ(ReadFields(toolbox::IniDocument()).name, L"");
}

}  // namespace
