#include "mail-recipients/core/LineFiles.h"
#include "mail-recipients/core/ListFile.h"
#include "mail-recipients/core/Texts.h"
#include "toolbox/testing/MemoryFileSystem.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>

using namespace brevix;
using namespace toolbox::testing;
using namespace std::string_literals;

TEST(LineFiles, RecipientFileReadsThreeLinesPerRecord) {
    struct Case {
        std::string bytes;
        std::vector<Recipient> records;
    };
    const Case cases[] = {
        {"Anna\r\nanna@x.de\r\nZeile 1\\N\\LZeile 2\r\n", {{L"Anna", L"anna@x.de", L"Zeile 1\r\nZeile 2"}}},
        // Seven lines: the seventh is no record.
        {"a\r\n1\r\n\r\nb\r\n2\r\n\r\nc\r\n", {{L"a", L"1", L""}, {L"b", L"2", L""}}},
        // Three empty lines: one recipient with an empty name.
        {"\r\n\r\n\r\n", {{L"", L"", L""}}},
        // Values come as they stand, blanks included; a last line without its break counts.
        {" a \r\n b \r\nC:\\\\Temp", {{L" a ", L" b ", L"C:\\Temp"}}},
        // A lone LF or CR ends a line too.
        {"a\nb\rc\r\nd\ne\nf", {{L"a", L"b", L"c"}, {L"d", L"e", L"f"}}},
        // Windows-1252, and separator characters cannot shift the fields.
        {"M\xfcller\x01\r\nm\x02@x.de\r\n\x80\x03\r\n", {{L"Müller", L"m@x.de", L"€"}}},
        // A NUL in a damaged file would end the list item: it goes like a separator.
        {"Nu\0ll\r\nn\0@x.de\r\nNo\0tiz\\N\0\r\n"s, {{L"Null", L"n@x.de", L"Notiz\r"}}},
        {"", {}},
    };
    for (const auto& c : cases) {
        const auto records = ParseRecipients(c.bytes);
        ASSERT_EQ(records.size(), c.records.size()) << c.bytes;
        for (size_t i = 0; i < records.size(); ++i) {
            EXPECT_EQ(records[i].name, c.records[i].name) << c.bytes;
            EXPECT_EQ(records[i].address, c.records[i].address) << c.bytes;
            EXPECT_EQ(records[i].notes, c.records[i].notes) << c.bytes;
        }
    }
}

TEST(LineFiles, ClientFileReadsFourLinesPerRecordAndOnlyDecodesNotes) {
    const auto records = ParseClients("Mailer\r\nNeu\r\n{Name}{TAB}\\N\r\nA\\\\B\\Nx\r\nRest\r\n");
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].name, L"Mailer");
    EXPECT_EQ(records[0].title, L"Neu");
    EXPECT_EQ(records[0].script, L"{Name}{TAB}\\N");  // the script is not coded
    EXPECT_EQ(records[0].notes, L"A\\B\rx");
    const auto damaged = ParseClients("Mai\0ler\r\nN\0eu\r\n{TAB}\0~\r\nx\0\r\n"s);
    ASSERT_EQ(damaged.size(), 1u);
    EXPECT_EQ(ClientItem(damaged[0]), ClientItem({L"Mailer", L"Neu", L"{TAB}~", L"x"}));
}

TEST(LineFiles, WritingGivesTheBytesBack) {
    const std::string recipients = "Anna\r\nanna@x.de\r\nZeile 1\\N\\LZeile 2 C:\\\\x\r\nM\xfcller\r\nm@x.de\r\n\r\n";
    EXPECT_EQ(FormatRecipients(ParseRecipients(recipients)), recipients);
    const std::string clients = "Mailer\r\nNeu\r\n{Name}~\r\nA\\\\B\\N\r\n";
    EXPECT_EQ(FormatClients(ParseClients(clients)), clients);
    EXPECT_EQ(FormatRecipients({{L"a\r\nb", L"c\x01", L"€"}}), "ab\r\nc\r\n\x80\r\n");
}

// A hand-edited file may hold any control character. Those the item layout ends a field at
// (NUL, codes 1 to 3, and 4, which ends the client's notes) go alone; the rest of the value
// survives the trip through the list and the next save.
TEST(LineFiles, AFieldMarkInAValueCostsOnlyThatCharacter) {
    for (const char mark : {'\0', '\x01', '\x02', '\x03', '\x04'}) {
        for (int field = 0; field < 4; ++field) {
            std::string clientFile, recipientFile, clientWant, recipientWant;
            for (int line = 0; line < 4; ++line) {
                const std::string value = "erste Zeile" + std::string(line == field ? 1 : 0, mark) + "zweiter Teil";
                clientFile += value + "\r\n";
                clientWant += "erste Zeilezweiter Teil\r\n";
                if (line == 3) continue;
                recipientFile += value + "\r\n";
                recipientWant += "erste Zeilezweiter Teil\r\n";
            }
            const std::string what = "code " + std::to_string(mark) + " in field " + std::to_string(field);
            const auto clients = ParseClients(clientFile);
            ASSERT_EQ(clients.size(), 1u) << what;
            EXPECT_EQ(FormatClients({ClientOf(ClientItem(clients[0]))}), clientWant) << what;
            if (field == 3) continue;
            const auto recipients = ParseRecipients(recipientFile);
            ASSERT_EQ(recipients.size(), 1u) << what;
            EXPECT_EQ(FormatRecipients({RecipientOf(RecipientItem(recipients[0]))}), recipientWant) << what;
        }
    }
}

TEST(LineFiles, TrimmedValuesFromItemsAreSaved) {
    const std::wstring item = RecipientItem({L"Name  ", L" a@b ", L" n "});
    EXPECT_EQ(FormatRecipients({RecipientOf(item)}), "Name\r\na@b\r\nn\r\n");
}

TEST(ListFile, AFileReadWholeIsReplacedWithoutBackup) {
    MemoryFileSystem m;
    m.AddFile(L"A", "alt");
    ListFile file(m, L"A", L"A.BAK");
    EXPECT_EQ(file.Load(), "alt");
    EXPECT_FALSE(file.Broken());
    EXPECT_TRUE(file.Save("neu"));
    EXPECT_EQ(m.Content(L"A"), "neu");
    EXPECT_FALSE(m.Exists(L"A.BAK"));
}

TEST(ListFile, AFileNotReadToItsEndKeepsItsEarlierVersion) {
    MemoryFileSystem m;
    m.AddFile(L"A", "a\r\nb\r\nc\r\nd\r\ne\r\nf\r\n");
    m.Fail(kReadOp, L"A", -1, 9);  // reading stops half-way
    ListFile file(m, L"A", L"A.BAK");
    EXPECT_EQ(file.Load(), "a\r\nb\r\nc\r\n");
    EXPECT_TRUE(file.Broken());
    EXPECT_TRUE(file.Save("neu"));
    EXPECT_EQ(m.Content(L"A.BAK"), "a\r\nb\r\nc\r\nd\r\ne\r\nf\r\n");
    EXPECT_EQ(m.Content(L"A"), "neu");
}

// A failed load or save keeps its cause for the user's box.
TEST(ListFile, AFailedSaveLeavesTheEarlierFile) {
    MemoryFileSystem m;
    m.AddFile(L"A", "alt");
    m.Fail(kChangeOps, L"A", -1, 0, toolbox::kErrorDiskFull);
    ListFile file(m, L"A", L"A.BAK");
    file.Load();
    EXPECT_EQ(file.Error(), 0u);
    EXPECT_FALSE(file.Save("neu"));
    EXPECT_EQ(m.Content(L"A"), "alt");
    EXPECT_EQ(file.Error(), toolbox::kErrorDiskFull);

    // Without its backup a broken file is not replaced either.
    MemoryFileSystem b;
    b.AddFile(L"A", "alt");
    b.Fail(kReadOp, L"A", -1, 1, toolbox::kErrorSharingViolation);
    b.Fail(kChangeOps, L"A.BAK");
    ListFile broken(b, L"A", L"A.BAK");
    broken.Load();
    EXPECT_TRUE(broken.Broken());
    EXPECT_EQ(broken.Error(), toolbox::kErrorSharingViolation);
    EXPECT_FALSE(broken.Save("neu"));
    EXPECT_EQ(b.Content(L"A"), "alt");
    EXPECT_EQ(broken.Error(), toolbox::kErrorAccessDenied);
}

TEST(ListFile, BackupNames) {
    struct Case {
        const wchar_t* base;
        int n;
        const wchar_t* name;
    };
    const Case cases[] = {
        {L"C:\\Brevix\\Adressen.BAK", 1, L"C:\\Brevix\\Adressen.BAK"},
        {L"C:\\Brevix\\Adressen.BAK", 2, L"C:\\Brevix\\Adressen (2).BAK"},
        {L"C:\\Brevix\\Skripts.BAK", 99, L"C:\\Brevix\\Skripts (99).BAK"},
        // A dot in a folder's name is no extension.
        {L"C:\\Alte.Daten\\Adressen", 3, L"C:\\Alte.Daten\\Adressen (3)"},
    };
    for (const auto& c : cases) EXPECT_EQ(BackupName(c.base, c.n), c.name) << c.base << " " << c.n;
}

namespace {

// Names the cause by its code and the file it was asked about.
class NamedCause : public toolbox::FileCause {
public:
    std::wstring Cause(unsigned long error, const std::wstring& path) override {
        return L"Fehler " + std::to_wstring(error) + L" an " + path;
    }
};

}  // namespace

// Backups of the user's (read-only or not, or a folder of that name) stay as they are: the
// earlier file goes to the first name that nothing has, which the box at the start names.
TEST(ListFile, AnEarlierBackupStaysAndTheFileGoesToAFreeName) {
    struct Case {
        const char* what;
        std::vector<const wchar_t*> taken;
        const wchar_t* backup;
    };
    const Case cases[] = {
        {"no backup yet", {}, L"C:\\B\\A.BAK"},
        {"a backup", {L"C:\\B\\A.BAK"}, L"C:\\B\\A (2).BAK"},
        {"two backups", {L"C:\\B\\A.BAK", L"C:\\B\\A (2).BAK"}, L"C:\\B\\A (3).BAK"},
        {"a gap", {L"C:\\B\\A (2).BAK"}, L"C:\\B\\A.BAK"},
        {"a folder", {L"C:\\B\\A.BAK\\"}, L"C:\\B\\A (2).BAK"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        MemoryFileSystem m;
        m.AddFile(L"C:\\B\\A", "a\r\nb\r\nc\r\nd\r\n");
        for (const wchar_t* name : c.taken) {
            if (std::wstring(name).ends_with(L"\\"))
                m.AddFolder(name);
            else
                m.AddFile(name, "vom Benutzer", MemoryFileSystem::kDefaultTime, toolbox::kReadOnly);
        }
        m.Fail(kReadOp, L"C:\\B\\A", -1, 3, toolbox::kErrorSharingViolation);
        ListFile file(m, L"C:\\B\\A", L"C:\\B\\A.BAK");
        EXPECT_EQ(file.Load(), "a\r\n");
        ASSERT_TRUE(file.Broken());
        EXPECT_EQ(file.BackupPath(), c.backup);
        NamedCause cause;
        EXPECT_EQ(file.UnreadText(cause), UnreadFileMessage(L"C:\\B\\A", c.backup, L"Fehler 32 an C:\\B\\A"));
        ASSERT_TRUE(file.Save("neu"));
        EXPECT_FALSE(file.TakeBackupNotice());
        EXPECT_EQ(m.Content(c.backup), "a\r\nb\r\nc\r\nd\r\n");
        EXPECT_EQ(m.Content(L"C:\\B\\A"), "neu");
        for (const wchar_t* name : c.taken) {
            if (!std::wstring(name).ends_with(L"\\")) {
                EXPECT_EQ(m.Content(name), "vom Benutzer") << name;
            }
        }
    }
}

// The save looks for a free name again: one taken since the load is passed over, and the
// notice says which name the backup got, once.
TEST(ListFile, ANameTakenSinceTheLoadIsPassedOverAndNoticed) {
    MemoryFileSystem m;
    m.AddFile(L"A", "alt");
    m.Fail(kReadOp, L"A", -1, 1);
    ListFile file(m, L"A", L"A.BAK");
    file.Load();
    EXPECT_EQ(file.BackupPath(), L"A.BAK");
    m.AddFile(L"A.BAK", "inzwischen");
    ASSERT_TRUE(file.Save("neu"));
    EXPECT_EQ(m.Content(L"A.BAK"), "inzwischen");
    EXPECT_EQ(m.Content(L"A (2).BAK"), "alt");
    EXPECT_EQ(file.TakeBackupNotice(), BackupKeptMessage(L"A", L"A (2).BAK", L"A.BAK"));
    EXPECT_FALSE(file.TakeBackupNotice());
    // Saved again, the file keeps the backup it has.
    ASSERT_TRUE(file.Save("neuer"));
    EXPECT_EQ(m.Paths(L"A*"), (std::vector<std::wstring>{L"A", L"A (2).BAK", L"A.BAK"}));
}

// A backup that cannot be made stops the save, and the question names the backup and its cause.
TEST(ListFile, ABackupThatFailsIsNamed) {
    struct Case {
        const char* what;
        std::function<void(MemoryFileSystem&)> fault;
        std::wstring backup;
        unsigned long error;
    };
    const Case cases[] = {
        {"copy fails", [](MemoryFileSystem& m) { m.Fail(kCopyOp, L"A.BAK", -1, 0, toolbox::kErrorDiskFull); }, L"A.BAK",
         toolbox::kErrorDiskFull},
        {"copy onto a free name fails",
         [](MemoryFileSystem& m) {
             m.AddFile(L"A.BAK", "vom Benutzer");
             m.Fail(kCopyOp, L"A (2).BAK");
         },
         L"A (2).BAK", toolbox::kErrorAccessDenied},
        {"every name taken",
         [](MemoryFileSystem& m) {
             for (int n = 1; n <= kBackupNames; ++n) m.AddFile(BackupName(L"A.BAK", n), "vom Benutzer");
         },
         L"A (99).BAK", toolbox::kErrorFileExists},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        MemoryFileSystem m;
        m.AddFile(L"A", "alt");
        m.Fail(kReadOp, L"A", -1, 1);
        ListFile file(m, L"A", L"A.BAK");
        file.Load();
        c.fault(m);
        EXPECT_FALSE(file.Save("neu"));
        EXPECT_EQ(m.Content(L"A"), "alt");
        EXPECT_EQ(file.Error(), c.error);
        NamedCause cause;
        EXPECT_EQ(file.SaveFailedText(cause),
                  BackupFailedQuestion(L"A", c.backup, L"Fehler " + std::to_wstring(c.error) + L" an " + c.backup));
        EXPECT_FALSE(file.TakeBackupNotice());
    }
}
