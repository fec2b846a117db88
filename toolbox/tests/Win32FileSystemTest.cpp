// The seam over Win32 on real files: what the cores rely on, where Windows and Wine differ.
#include "platform/files/FileError.h"
#include "platform/system/Drives.h"
#include "platform/testing/TempFolder.h"
#include "toolbox/core/SaveTogether.h"
#include "toolbox/shell/IniFile.h"
#include "toolbox/shell/Win32FileSystem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

using namespace toolbox;
using platform::testkit::TempFolder;

TEST(Win32FileSystem, InspectsAndListsWithoutDots) {
    TempFolder temp;
    temp.Add(L"Brief.TXT", "abc");
    temp.AddFolder(L"sub");
    SetFileAttributesW(temp.Path(L"Brief.TXT").c_str(), FILE_ATTRIBUTE_HIDDEN);
    Win32FileSystem fs;
    const auto facts = fs.Inspect(temp.Path(L"brief.txt"));
    ASSERT_TRUE(facts);
    EXPECT_FALSE(facts->folder);
    EXPECT_EQ(facts->size, 3u);
    EXPECT_TRUE(facts->attributes & kHidden);
    EXPECT_GE(facts->modified.year, 2020);
    EXPECT_EQ(fs.StoredName(temp.Path(L"brief.txt")), L"Brief.TXT");
    EXPECT_FALSE(fs.StoredName(temp.Path(L"*.txt")));
    EXPECT_TRUE(fs.IsFolder(temp.Path(L"sub")));
    EXPECT_TRUE(fs.IsFile(temp.Path(L"Brief.TXT")));
    EXPECT_FALSE(fs.Exists(L""));

    std::vector<FolderEntry> entries;
    ASSERT_TRUE(fs.ListFolder(temp.Path(), entries));
    ASSERT_EQ(entries.size(), 2u);
    std::sort(entries.begin(), entries.end(), [](auto& a, auto& b) { return a.name < b.name; });
    EXPECT_EQ(entries[0].name, L"Brief.TXT");
    EXPECT_EQ(entries[0].size, 3u);
    EXPECT_EQ(entries[0].modified, facts->modified);
    EXPECT_TRUE(entries[0].attributes & kHidden);
    EXPECT_TRUE(entries[1].folder);
    EXPECT_TRUE(fs.ListFolder(temp.Path(L"sub\\"), entries));
    EXPECT_TRUE(entries.empty());
    EXPECT_FALSE(fs.ListFolder(temp.Path(L"missing\\"), entries));
}

TEST(Win32FileSystem, TheKindOfADrive) {
    Win32FileSystem fs;
    EXPECT_EQ(fs.KindOfDrive(L"C:\\"), DriveKind::Fixed);
    // A letter that leads nowhere.
    for (wchar_t letter = L'Y'; letter > L'D'; --letter) {
        const std::wstring root{letter, L':', L'\\'};
        if (platform::TypeOfDrive(root)) continue;
        EXPECT_EQ(fs.KindOfDrive(root), DriveKind::Other);
        break;
    }
}

TEST(Win32FileSystem, RenameNeverReplacesAndReplaceSparesReadOnlyFiles) {
    TempFolder temp;
    temp.Add(L"a", "A");
    temp.Add(L"b", "B");
    Win32FileSystem fs;
    EXPECT_FALSE(fs.Rename(temp.Path(L"a"), temp.Path(L"b")));
    EXPECT_FALSE(fs.CopyToNew(temp.Path(L"a"), temp.Path(L"b")));
    temp.SetReadOnly(L"b", true);
    EXPECT_FALSE(fs.Replace(temp.Path(L"a"), temp.Path(L"b")));
    EXPECT_FALSE(fs.Delete(temp.Path(L"b")));
    EXPECT_TRUE(fs.MakeWritable(temp.Path(L"b")));
    EXPECT_TRUE(fs.Replace(temp.Path(L"a"), temp.Path(L"b")));
    EXPECT_EQ(temp.Read(L"b"), "A");
    EXPECT_EQ(temp.Names(), (std::set<std::wstring>{L"b"}));
}

TEST(Win32FileSystem, OnlyAnEmptyFolderIsRemoved) {
    TempFolder temp;
    temp.AddFolder(L"leer");
    temp.Add(L"voll\\datei", "x");
    Win32FileSystem fs;
    EXPECT_FALSE(fs.RemoveFolder(temp.Path(L"voll")));
    EXPECT_EQ(fs.LastError(), kErrorFolderNotEmpty);
    EXPECT_FALSE(fs.RemoveFolder(temp.Path(L"voll\\datei")));
    EXPECT_EQ(fs.LastError(), kErrorNotAFolder);
    EXPECT_TRUE(fs.RemoveFolder(temp.Path(L"leer")));
    EXPECT_EQ(temp.Names(), (std::set<std::wstring>{L"voll"}));
    EXPECT_EQ(temp.Read(L"voll\\datei"), "x");
}

TEST(Win32FileSystem, CopySafelyReplacesTheTargetOrLeavesIt) {
    TempFolder temp;
    const std::wstring there = temp.Add(L"da.txt", "alt");
    const std::wstring source = temp.Add(L"quelle\\q.exe", "neu");
    Win32FileSystem fs;
    EXPECT_TRUE(fs.CopySafely(source, there));
    EXPECT_EQ(temp.Read(L"da.txt"), "neu");
    temp.SetReadOnly(L"da.txt", true);
    temp.Add(L"quelle\\q.exe", "neuer");
    EXPECT_FALSE(fs.CopySafely(source, there));
    EXPECT_EQ(fs.LastError(), kErrorAccessDenied);
    temp.SetReadOnly(L"da.txt", false);
    EXPECT_EQ(temp.Read(L"da.txt"), "neu");
    EXPECT_EQ(temp.Names(), (std::set<std::wstring>{L"da.txt", L"quelle"}));
}

TEST(Win32FileSystem, WritesAndReadsWholeAndInParts) {
    TempFolder temp;
    Win32FileSystem fs;
    EXPECT_TRUE(fs.WriteWhole(temp.Path(L"f"), "0123456789"));
    EXPECT_EQ(fs.ReadWhole(temp.Path(L"f")), "0123456789");
    EXPECT_FALSE(fs.ReadWhole(temp.Path(L"missing")));
    auto in = fs.OpenRead(temp.Path(L"f"));
    ASSERT_TRUE(in);
    EXPECT_EQ(in->Length(), 10u);
    char buffer[8];
    EXPECT_TRUE(in->ReadAt(6, buffer, 4));
    EXPECT_EQ(std::string(buffer, 4), "6789");
    EXPECT_FALSE(in->ReadAt(8, buffer, 4));  // a short read
    EXPECT_TRUE(in->ReadAt(0, buffer, 2));
    EXPECT_EQ(in->Read(buffer, 8), 8);  // on from where the last read stopped
    EXPECT_EQ(std::string(buffer, 8), "23456789");
    EXPECT_EQ(in->Read(buffer, 8), 0);

    std::wstring temporary;
    auto out = fs.CreateTemporaryFor(temp.Path(L"t.txt"), temporary);
    ASSERT_TRUE(out);
    EXPECT_EQ(temporary.substr(0, temporary.size() - 13), temp.Path(L"~t.txt")) << temporary;
    EXPECT_EQ(out->Write("xyz", 3), 3u);
    EXPECT_TRUE(out->Close());
    EXPECT_EQ(fs.ReadWhole(temporary), "xyz");
    EXPECT_FALSE(fs.CreateTemporaryFor(temp.Path(L"missing\\t.txt"), temporary));
    EXPECT_EQ(fs.LastError(), kErrorPathNotFound);
    EXPECT_FALSE(fs.Create(temp.Path(L"missing\\f")));
    // A new file takes no name that is there, neither a file's nor a folder's.
    EXPECT_FALSE(fs.CreateNew(temp.Path(L"f")));
    EXPECT_EQ(fs.LastError(), kErrorFileExists);
    EXPECT_EQ(fs.ReadWhole(temp.Path(L"f")), "0123456789");
    temp.AddFolder(L"sub");
    EXPECT_FALSE(fs.CreateNew(temp.Path(L"sub")));
    EXPECT_TRUE(fs.IsFolder(temp.Path(L"sub")));
    EXPECT_TRUE(fs.CreateFolder(temp.Path(L"new")));
    EXPECT_FALSE(fs.CreateFolder(temp.Path(L"new")));
}

// Files of the user's that carry the names temporary files once had, read-only, beside the
// target of every writer of the toolbox: each leaves them as they are and leaves nothing of its
// own.
TEST(TemporaryFiles, TheUsersFilesOfLikeNamesStayAsTheyAre) {
    using Write = std::function<bool(Win32FileSystem&, const std::wstring& target, const std::wstring& source)>;
    const struct {
        const char* writer;
        Write write;
    } cases[] = {
        {"the seam's WriteSafely",
         [](Win32FileSystem& fs, const std::wstring& t, const std::wstring&) { return fs.WriteSafely(t, "neu"); }},
        {"SaveIni",
         [](Win32FileSystem&, const std::wstring& t, const std::wstring&) {
             IniDocument ini;
             ini.Set(L"A", L"b", L"neu");
             return SaveIni(t, ini);
         }},
        {"a temporary file",
         [](Win32FileSystem& fs, const std::wstring& t, const std::wstring&) {
             std::wstring temporary;
             auto out = fs.CreateTemporaryFor(t, temporary);
             return out && out->Write("neu", 3) == 3 && out->Close() && fs.Replace(temporary, t);
         }},
        {"a temporary copy",
         [](Win32FileSystem& fs, const std::wstring& t, const std::wstring& source) {
             std::wstring temporary;
             return fs.CopyToTemporaryFor(source, t, temporary) && fs.Replace(temporary, t);
         }},
        {"a safe copy", [](Win32FileSystem& fs, const std::wstring& t,
                           const std::wstring& source) { return fs.CopySafely(source, t); }},
        {"SaveTogether",
         [](Win32FileSystem& fs, const std::wstring& t, const std::wstring&) {
             return SaveTogether(fs, {{t, "neu", 0}}).Saved();
         }},
    };
    const std::set<std::wstring> users = {L"~Bericht.doc.neu", L"~Bericht.doc.0.neu", L"~~Bericht.doc.neu.neu"};
    for (const auto& c : cases) {
        TempFolder temp;
        const std::wstring source = temp.Add(L"Quelle.doc", "neu");
        const std::wstring target = temp.Add(L"Bericht.doc", "alt");
        for (const std::wstring& name : users) {
            temp.Add(name, "vom Benutzer");
            temp.SetReadOnly(name, true);
        }
        Win32FileSystem fs;
        EXPECT_TRUE(c.write(fs, target, source)) << c.writer;
        EXPECT_NE(temp.Read(L"Bericht.doc"), "alt") << c.writer;
        std::set<std::wstring> expected = users;
        expected.insert({L"Quelle.doc", L"Bericht.doc"});
        EXPECT_EQ(temp.Names(), expected) << c.writer;
        for (const std::wstring& name : users) {
            EXPECT_EQ(temp.Read(name), "vom Benutzer") << c.writer;
            EXPECT_TRUE(*fs.Attributes(temp.Path(name)) & kReadOnly) << c.writer;
            temp.SetReadOnly(name, false);
        }
    }
}

TEST(SaveTogether, PutsBackWhatWasReplacedWhenAnOpenFileCannotBe) {
    TempFolder temp;
    Win32FileSystem fs;
    const unsigned rhs = kReadOnly | kHidden | kSystem;
    ASSERT_TRUE(fs.WriteWhole(temp.Path(L"MSDOS.SYS"), "old msdos"));
    ASSERT_TRUE(fs.SetAttributes(temp.Path(L"MSDOS.SYS"), rhs));
    ASSERT_TRUE(fs.WriteWhole(temp.Path(L"AUTOEXEC.BAT"), "old autoexec"));
    const std::vector<FileChange> changes = {{temp.Path(L"MSDOS.SYS"), "new msdos", rhs},
                                             {temp.Path(L"WINZUZZO.BAT"), "batch", 0},
                                             {temp.Path(L"AUTOEXEC.BAT"), "new autoexec", 0}};
    auto attributes = [&](const wchar_t* name) { return *fs.Attributes(temp.Path(name)) & ~unsigned{kArchive}; };
    {
        // Another program reads the start file and lets no one replace it meanwhile.
        HANDLE open = CreateFileW(temp.Path(L"AUTOEXEC.BAT").c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                  OPEN_EXISTING, 0, nullptr);
        ASSERT_NE(open, INVALID_HANDLE_VALUE);
        const SaveTogetherResult result = SaveTogether(fs, changes);
        CloseHandle(open);
        EXPECT_EQ(result.failed, 2u);
        EXPECT_TRUE(result.notPutBack.empty());
    }
    EXPECT_EQ(temp.Names(), (std::set<std::wstring>{L"AUTOEXEC.BAT", L"MSDOS.SYS"}));
    EXPECT_EQ(fs.ReadWhole(temp.Path(L"MSDOS.SYS")), "old msdos");
    EXPECT_EQ(attributes(L"MSDOS.SYS"), rhs);
    EXPECT_EQ(fs.ReadWhole(temp.Path(L"AUTOEXEC.BAT")), "old autoexec");

    // Opened without any sharing: not even readable, so nothing is touched.
    HANDLE locked =
        CreateFileW(temp.Path(L"AUTOEXEC.BAT").c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(locked, INVALID_HANDLE_VALUE);
    EXPECT_EQ(SaveTogether(fs, changes).failed, 2u);
    CloseHandle(locked);
    EXPECT_EQ(temp.Names(), (std::set<std::wstring>{L"AUTOEXEC.BAT", L"MSDOS.SYS"}));
    EXPECT_EQ(fs.ReadWhole(temp.Path(L"MSDOS.SYS")), "old msdos");

    // A read-only target and a read-only file that goes; the system file has its attributes at once.
    ASSERT_TRUE(fs.WriteWhole(temp.Path(L"WINZUZZO.BAT"), "batch"));
    ASSERT_TRUE(fs.SetAttributes(temp.Path(L"WINZUZZO.BAT"), kReadOnly));
    ASSERT_TRUE(fs.SetAttributes(temp.Path(L"AUTOEXEC.BAT"), kReadOnly));
    EXPECT_TRUE(SaveTogether(fs, {changes[0],
                                  {temp.Path(L"WINZUZZO.BAT"), std::nullopt},
                                  {temp.Path(L"AUTOEXEC.BAT"), "new autoexec", kReadOnly}})
                    .Saved());
    EXPECT_EQ(temp.Names(), (std::set<std::wstring>{L"AUTOEXEC.BAT", L"MSDOS.SYS"}));
    EXPECT_EQ(fs.ReadWhole(temp.Path(L"MSDOS.SYS")), "new msdos");
    EXPECT_EQ(attributes(L"MSDOS.SYS"), rhs);
    EXPECT_EQ(fs.ReadWhole(temp.Path(L"AUTOEXEC.BAT")), "new autoexec");
    EXPECT_EQ(attributes(L"AUTOEXEC.BAT"), unsigned{kReadOnly});
}

TEST(Win32FileSystem, AFailureLeavesItsCause) {
    TempFolder temp;
    const std::wstring held = temp.Add(L"offen.txt", "alt");
    HANDLE holder = CreateFileW(held.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(holder, INVALID_HANDLE_VALUE);
    const std::wstring readOnly = temp.Add(L"fest.txt", "alt");
    temp.SetReadOnly(L"fest.txt", true);
    Win32FileSystem fs;

    EXPECT_FALSE(fs.Create(temp.Path(L"fehlt\\neu.txt")));
    EXPECT_EQ(fs.LastError(), kErrorPathNotFound);
    EXPECT_FALSE(fs.Delete(readOnly));
    EXPECT_EQ(fs.LastError(), kErrorAccessDenied);
    EXPECT_FALSE(fs.WriteSafely(held, "neu"));
    EXPECT_EQ(platform::DescribeFileError(fs.LastError(), held), L"Die Datei wird von einem anderen Programm benutzt.");
    EXPECT_FALSE(fs.WriteSafely(readOnly, "neu"));
    EXPECT_EQ(platform::DescribeFileError(fs.LastError(), readOnly), L"Die Datei ist schreibgesch\u00FCtzt.");
    EXPECT_FALSE(fs.Delete(temp.Path(L"nichts.txt")));
    EXPECT_EQ(fs.LastError(), kErrorFileNotFound);
    CloseHandle(holder);
    temp.SetReadOnly(L"fest.txt", false);
    EXPECT_EQ(temp.Read(L"offen.txt"), "alt");
}
