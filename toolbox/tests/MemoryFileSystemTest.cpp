// The in-memory file system behaves as the Win32 one where the cores' tests rely on it.
#include "toolbox/testing/MemoryFileSystem.h"

#include <gtest/gtest.h>

#include <functional>

using namespace toolbox;
using namespace toolbox::testing;

namespace {

std::vector<std::wstring> ListedNames(FileSystem& fs, const std::wstring& folder) {
    std::vector<FolderEntry> entries;
    EXPECT_TRUE(fs.ListFolder(folder, entries)) << folder;
    std::vector<std::wstring> names;
    for (const FolderEntry& entry : entries) names.push_back(entry.name);
    return names;
}

}  // namespace

TEST(MemoryFileSystem, NamesCompareAsOnWindowsUnlessTheDiskIsCaseSensitive) {
    MemoryFileSystem fs;
    fs.AddFile(L"C:\\Daten\\Brief.TXT", "1");
    EXPECT_TRUE(fs.IsFile(L"c:\\DATEN\\brief.txt"));
    EXPECT_TRUE(fs.IsFolder(L"C:\\daten\\"));
    EXPECT_TRUE(fs.IsFolder(L"C:\\"));
    EXPECT_EQ(fs.StoredName(L"C:\\daten\\BRIEF.txt"), L"Brief.TXT");
    EXPECT_FALSE(fs.Rename(L"C:\\Daten\\Brief.TXT", L"C:\\Daten\\x\\y.txt"));  // no such folder
    fs.AddFile(L"C:\\Daten\\b.txt");
    EXPECT_FALSE(fs.Rename(L"C:\\Daten\\b.txt", L"C:\\Daten\\BRIEF.txt"));
    EXPECT_TRUE(fs.Rename(L"C:\\Daten\\brief.txt", L"C:\\Daten\\brief.txt"));  // case only
    EXPECT_EQ(fs.Names(L"C:\\Daten\\"), (std::set<std::wstring>{L"brief.txt", L"b.txt"}));

    MemoryFileSystem linux(NameCase::Sensitive);
    linux.AddFile(L"D:\\R\\name.txt", "1");
    linux.AddFile(L"D:\\R\\NAME.TXT", "2");
    EXPECT_EQ(ListedNames(linux, L"D:\\R\\"), (std::vector<std::wstring>{L"name.txt", L"NAME.TXT"}));
    EXPECT_FALSE(linux.Exists(L"D:\\r\\name.txt"));
}

TEST(MemoryFileSystem, ListingKeepsTheBuildOrderAndWhatItKnows) {
    MemoryFileSystem fs;
    fs.AddFile(L"C:\\A\\z.txt", "zz", {1999, 1, 2, 3, 4, 5});
    fs.AddFile(L"C:\\A\\sub\\x.txt", "x");
    fs.AddFile(L"C:\\A\\a.txt", "a", MemoryFileSystem::kDefaultTime, kHidden);
    std::vector<FolderEntry> entries;
    ASSERT_TRUE(fs.ListFolder(L"C:\\A\\", entries));
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].name, L"z.txt");
    EXPECT_EQ(entries[0].size, 2u);
    EXPECT_EQ(entries[0].modified, (FileTime{1999, 1, 2, 3, 4, 5}));
    EXPECT_TRUE(entries[1].folder);
    EXPECT_FALSE(entries[1].size);
    EXPECT_EQ(entries[2].attributes, unsigned{kHidden});
    EXPECT_FALSE(fs.ListFolder(L"C:\\A\\z.txt\\", entries));
    EXPECT_FALSE(fs.ListFolder(L"C:\\missing\\", entries));
    EXPECT_EQ(fs.listings, 3);
}

TEST(MemoryFileSystem, FailuresHitTheirOperationAndPathAsOftenAsAsked) {
    MemoryFileSystem fs;
    fs.AddFile(L"C:\\f", "old");
    fs.AddFile(L"C:\\g", "other");
    fs.Fail(kDeleteOp | kRenameOp, L"c:\\F", 2);
    EXPECT_FALSE(fs.Delete(L"C:\\f"));
    EXPECT_TRUE(fs.Delete(L"C:\\g"));             // another path
    EXPECT_FALSE(fs.Rename(L"C:\\h", L"C:\\f"));  // missing source: no failure used up
    EXPECT_FALSE(fs.Replace(L"C:\\f", L"C:\\n"));
    EXPECT_TRUE(fs.Rename(L"C:\\f", L"C:\\n"));
    EXPECT_EQ(fs.Content(L"C:\\n"), "old");

    fs.Fail(kInspectOp | kOpenOp, L"C:\\n");
    EXPECT_FALSE(fs.Inspect(L"C:\\n"));
    EXPECT_FALSE(fs.OpenRead(L"C:\\n"));
    EXPECT_TRUE(fs.Exists(L"C:\\n"));  // the attributes alone still tell
    std::vector<FolderEntry> entries;
    ASSERT_TRUE(fs.ListFolder(L"C:\\", entries));
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_FALSE(entries[0].modified);
    EXPECT_FALSE(entries[0].size);
}

TEST(MemoryFileSystem, AFailureLeavesItsCause) {
    MemoryFileSystem fs;
    fs.SetDrive(L"A:\\", DriveKind::Removable, 4);
    fs.AddFile(L"C:\\fest", "old", MemoryFileSystem::kDefaultTime, kReadOnly);
    fs.AddFile(L"C:\\offen", "old");
    fs.Fail(kCreateOp | kWriteOp | kRenameOp, L"C:\\offen", -1, 0, kErrorSharingViolation);
    EXPECT_FALSE(fs.WriteSafely(L"C:\\offen", "new"));
    EXPECT_EQ(fs.LastError(), kErrorSharingViolation);
    EXPECT_FALSE(fs.Delete(L"C:\\fest"));
    EXPECT_EQ(fs.LastError(), kErrorAccessDenied);
    EXPECT_FALSE(fs.Create(L"C:\\fehlt\\neu"));
    EXPECT_EQ(fs.LastError(), kErrorPathNotFound);
    EXPECT_FALSE(fs.WriteWhole(L"A:\\voll", "12345"));
    EXPECT_EQ(fs.LastError(), kErrorDiskFull);
    EXPECT_FALSE(fs.CopyToNew(L"C:\\weg", L"C:\\kopie"));
    EXPECT_EQ(fs.LastError(), kErrorFileNotFound);
    EXPECT_FALSE(fs.CopyToNew(L"C:\\offen", L"C:\\fehlt\\kopie"));
    EXPECT_EQ(fs.LastError(), kErrorPathNotFound);
    EXPECT_FALSE(fs.OpenRead(L"C:\\weg"));
    EXPECT_EQ(fs.LastError(), kErrorFileNotFound);
    EXPECT_FALSE(fs.OpenRead(L"C:\\fehlt"));
    EXPECT_EQ(fs.LastError(), kErrorFileNotFound);
    fs.AddFolder(L"C:\\ordner");
    EXPECT_FALSE(fs.OpenRead(L"C:\\ordner"));
    EXPECT_EQ(fs.LastError(), kErrorAccessDenied);
}

// As RemoveDirectory: only an empty folder goes; each refusal leaves its cause.
TEST(MemoryFileSystem, OnlyAnEmptyFolderIsRemoved) {
    struct Case {
        const char* what;
        const wchar_t* path;
        bool removed;
        unsigned long error;
    };
    const Case cases[] = {
        {"empty folder", L"C:\\leer", true, 0},
        {"empty folder, other case", L"c:\\LEER", true, 0},
        {"folder with a file", L"C:\\voll", false, kErrorFolderNotEmpty},
        {"folder with an empty folder", L"C:\\eltern", false, kErrorFolderNotEmpty},
        {"a file", L"C:\\voll\\datei", false, kErrorNotAFolder},
        {"nothing", L"C:\\fehlt", false, kErrorFileNotFound},
        {"failure injected", L"C:\\gesperrt", false, kErrorAccessDenied},
    };
    for (const Case& c : cases) {
        MemoryFileSystem fs;
        fs.AddFolder(L"C:\\leer");
        fs.AddFile(L"C:\\voll\\datei", "x");
        fs.AddFolder(L"C:\\eltern\\kind");
        fs.AddFolder(L"C:\\gesperrt");
        fs.Fail(kDeleteOp, L"C:\\gesperrt");
        EXPECT_EQ(fs.RemoveFolder(c.path), c.removed) << c.what;
        EXPECT_EQ(fs.Exists(c.path), !c.removed && c.error != kErrorFileNotFound) << c.what;
        if (!c.removed) {
            EXPECT_EQ(fs.LastError(), c.error) << c.what;
        }
        EXPECT_TRUE(fs.IsFile(L"C:\\voll\\datei")) << c.what;
        EXPECT_TRUE(fs.IsFolder(L"C:\\eltern\\kind")) << c.what;
    }
}

// A file made for a moment never empties one that was there.
TEST(MemoryFileSystem, CreateNewRefusesWhatIsThere) {
    MemoryFileSystem fs;
    fs.AddFile(L"C:\\da.txt", "alt");
    fs.AddFolder(L"C:\\ordner");
    for (const wchar_t* taken : {L"C:\\da.txt", L"c:\\DA.TXT", L"C:\\ordner"}) {
        EXPECT_FALSE(fs.CreateNew(taken)) << ::testing::PrintToString(std::wstring(taken));
        EXPECT_EQ(fs.LastError(), kErrorFileExists) << ::testing::PrintToString(std::wstring(taken));
    }
    EXPECT_EQ(fs.Content(L"C:\\da.txt"), "alt");
    EXPECT_FALSE(fs.CreateNew(L"C:\\fehlt\\neu.txt"));
    EXPECT_EQ(fs.LastError(), kErrorPathNotFound);
    auto out = fs.CreateNew(L"C:\\neu.txt");
    ASSERT_TRUE(out);
    EXPECT_EQ(out->Write("abc", 3), 3u);
    EXPECT_TRUE(out->Close());
    EXPECT_EQ(fs.Content(L"C:\\neu.txt"), "abc");
}

// The target is replaced whole or stays as it was; the copy made for it goes either way, unless
// it cannot be deleted, and nothing else beside the target is touched.
TEST(MemoryFileSystem, CopySafelyReplacesTheTargetWholeOrNotAtAll) {
    using Names = std::set<std::wstring>;
    const std::wstring temporaries = L"C:\\Ziel\\~q.exe.*.neu";
    struct Case {
        const char* what;
        std::function<void(MemoryFileSystem&)> arrange;
        bool copied;
        std::string target;  // its content afterwards; "<missing>" when there is none
        unsigned long error;
        Names names;               // in the target's folder afterwards, without the copy's temporary file
        std::size_t leftOver = 0;  // temporary files of the copy's own still there
    };
    const Case cases[] = {
        {"new target", [](MemoryFileSystem&) {}, true, "neu", 0, {L"q.exe"}},
        {"older target",
         [](MemoryFileSystem& fs) { fs.AddFile(L"C:\\Ziel\\q.exe", "alt"); },
         true,
         "neu",
         0,
         {L"q.exe"}},
        {"a file of the user's named like a temporary one",
         [](MemoryFileSystem& fs) {
             fs.AddFile(L"C:\\Ziel\\~q.exe.neu", "vom Benutzer", MemoryFileSystem::kDefaultTime, kReadOnly);
         },
         true,
         "neu",
         0,
         {L"q.exe", L"~q.exe.neu"}},
        {"copy fails",
         [](MemoryFileSystem& fs) {
             fs.AddFile(L"C:\\Ziel\\q.exe", "alt");
             fs.Fail(kCopyOp, {}, -1, 0, kErrorDiskFull);
         },
         false,
         "alt",
         kErrorDiskFull,
         {L"q.exe"}},
        {"read-only target",
         [](MemoryFileSystem& fs) { fs.AddFile(L"C:\\Ziel\\q.exe", "alt", MemoryFileSystem::kDefaultTime, kReadOnly); },
         false,
         "alt",
         kErrorAccessDenied,
         {L"q.exe"}},
        {"read-only source, replacement fails",
         [](MemoryFileSystem& fs) {
             fs.AddFile(L"C:\\Quelle\\q.exe", "neu", {1999, 1, 2, 3, 4, 5}, kReadOnly);
             fs.AddFile(L"C:\\Ziel\\q.exe", "alt");
             fs.Fail(kRenameOp, L"C:\\Ziel\\q.exe", -1, 0, kErrorSharingViolation);
         },
         false,
         "alt",
         kErrorSharingViolation,
         {L"q.exe"}},
        {"replacement fails, and so does the clean-up",
         [&](MemoryFileSystem& fs) {
             fs.AddFile(L"C:\\Ziel\\q.exe", "alt");
             fs.Fail(kRenameOp, L"C:\\Ziel\\q.exe", -1, 0, kErrorSharingViolation);
             fs.Fail(kDeleteOp, temporaries, 1);
         },
         false,
         "alt",
         kErrorSharingViolation,
         {L"q.exe"},
         1},
        {"missing source",
         [](MemoryFileSystem& fs) { fs.Delete(L"C:\\Quelle\\q.exe"); },
         false,
         "<missing>",
         kErrorFileNotFound,
         {}},
    };
    for (const Case& c : cases) {
        MemoryFileSystem fs;
        fs.AddFile(L"C:\\Quelle\\q.exe", "neu", {1999, 1, 2, 3, 4, 5});
        fs.AddFolder(L"C:\\Ziel");
        c.arrange(fs);
        EXPECT_EQ(fs.CopySafely(L"C:\\Quelle\\q.exe", L"C:\\Ziel\\q.exe"), c.copied) << c.what;
        EXPECT_EQ(fs.Content(L"C:\\Ziel\\q.exe"), c.target) << c.what;
        if (c.copied) {
            EXPECT_EQ(fs.Inspect(L"C:\\Ziel\\q.exe")->modified, (FileTime{1999, 1, 2, 3, 4, 5})) << c.what;
        } else {
            EXPECT_EQ(fs.LastError(), c.error) << c.what;
        }
        EXPECT_EQ(fs.Paths(temporaries).size(), c.leftOver) << c.what;
        Names names;
        for (const std::wstring& name : fs.Names(L"C:\\Ziel\\"))
            if (!PathLike(temporaries, L"C:\\Ziel\\" + name)) names.insert(name);
        EXPECT_EQ(names, c.names) << c.what;
        if (c.names.count(L"~q.exe.neu")) {
            EXPECT_EQ(fs.Content(L"C:\\Ziel\\~q.exe.neu"), "vom Benutzer") << c.what;
        }
    }
}

TEST(MemoryFileSystem, ReadsAndWritesAreHonest) {
    MemoryFileSystem fs;
    fs.AddFile(L"C:\\src", "0123456789");
    fs.Fail(kReadOp, L"C:\\src", -1, 6);
    auto in = fs.OpenRead(L"C:\\src");
    ASSERT_TRUE(in);
    char buffer[10];
    EXPECT_TRUE(in->ReadAt(2, buffer, 4));
    EXPECT_EQ(std::string(buffer, 4), "2345");
    EXPECT_FALSE(in->ReadAt(4, buffer, 3));  // reaches the failing part
    EXPECT_FALSE(in->ReadAt(8, buffer, 3));  // beyond the end
    in = fs.OpenRead(L"C:\\src");
    EXPECT_EQ(in->Read(buffer, 10), 6);  // up to the failing part, which the next read hits
    EXPECT_EQ(in->Read(buffer, 10), -1);

    fs.AddFile(L"C:\\ro", "keep", MemoryFileSystem::kDefaultTime, kReadOnly);
    EXPECT_FALSE(fs.Create(L"C:\\ro"));
    EXPECT_FALSE(fs.Delete(L"C:\\ro"));
    EXPECT_TRUE(fs.MakeWritable(L"C:\\ro"));
    EXPECT_TRUE(fs.WriteWhole(L"C:\\ro", "new"));
    EXPECT_EQ(fs.ReadWhole(L"C:\\ro"), "new");

    fs.Fail(kWriteOp, L"C:\\half", 1);
    EXPECT_FALSE(fs.WriteWhole(L"C:\\half", "abcd"));
    EXPECT_EQ(fs.Content(L"C:\\half"), "ab");
    fs.Fail(kCloseOp, L"C:\\unclosed", 1);
    EXPECT_FALSE(fs.WriteWhole(L"C:\\unclosed", "abcd"));
    EXPECT_FALSE(fs.Create(L"C:\\no\\such\\folder.txt"));

    fs.SetAttributes(L"C:\\ro", kReadOnly | kHidden);
    EXPECT_FALSE(fs.WriteSafely(L"C:\\ro", "safe"));
    fs.SetAttributes(L"C:\\ro", kHidden);
    fs.Fail(kRenameOp, L"C:\\ro", 1);
    EXPECT_FALSE(fs.WriteSafely(L"C:\\ro", "safe"));
    EXPECT_EQ(fs.Content(L"C:\\ro"), "new");  // whole as it was
    EXPECT_TRUE(fs.WriteSafely(L"C:\\ro", "safe"));
    EXPECT_EQ(fs.Content(L"C:\\ro"), "safe");
    EXPECT_EQ(fs.Attributes(L"C:\\ro"), unsigned{kHidden});
}

TEST(MemoryFileSystem, ADiskChangeTakesTheFilesAndAFullDiskShortensWrites) {
    MemoryFileSystem fs;
    fs.SetDrive(L"A:\\", DriveKind::Removable, 10);
    EXPECT_EQ(fs.KindOfDrive(L"A:\\"), DriveKind::Removable);
    EXPECT_EQ(fs.KindOfDrive(L"C:\\"), DriveKind::Fixed);
    fs.AddFile(L"A:\\old", "1234");
    auto out = fs.Create(L"A:\\piece");
    ASSERT_TRUE(out);
    EXPECT_EQ(out->Write("abcdefghij", 10), 6u);
    const FileTime first = fs.Inspect(L"A:\\piece")->modified;
    EXPECT_EQ(fs.Used(L"A:\\"), 10u);
    EXPECT_EQ(fs.TakeDisk(L"A:\\"), (std::map<std::wstring, std::string>{{L"old", "1234"}, {L"piece", "abcdef"}}));
    EXPECT_EQ(out->Write("x", 1), 0u);  // its disk is gone
    out = fs.Create(L"A:\\piece");
    EXPECT_EQ(out->Write("x", 1), 1u);
    EXPECT_NE(fs.Inspect(L"A:\\piece")->modified, first);  // each write gets a time of its own
}

// A temporary file is made under a name that nothing has, and a name that is taken stays as it is.
TEST(MemoryFileSystem, TemporaryFilesAreCreatedExclusivelyUnderNamesOfTheirOwn) {
    MemoryFileSystem fs;
    fs.AddFile(L"C:\\r.txt", "alt");
    fs.AddFile(L"C:\\~r.txt.neu", "vom Benutzer", MemoryFileSystem::kDefaultTime, kReadOnly);
    EXPECT_FALSE(fs.CreateNew(L"C:\\r.txt"));
    EXPECT_EQ(fs.LastError(), kErrorFileExists);
    EXPECT_FALSE(fs.CopyToNew(L"C:\\~r.txt.neu", L"C:\\r.txt"));
    EXPECT_EQ(fs.LastError(), kErrorFileExists);
    EXPECT_EQ(fs.Content(L"C:\\r.txt"), "alt");

    std::wstring first, second;
    auto out = fs.CreateTemporaryFor(L"C:\\r.txt", first);
    ASSERT_TRUE(out);
    EXPECT_TRUE(PathLike(L"C:\\~r.txt.*.neu", first)) << first;
    EXPECT_TRUE(fs.CopyToTemporaryFor(L"C:\\r.txt", L"C:\\r.txt", second));
    EXPECT_TRUE(PathLike(L"C:\\~r.txt.*.neu", second)) << second;
    EXPECT_NE(first, second);
    EXPECT_EQ(fs.Content(second), "alt");
    EXPECT_EQ(fs.Content(L"C:\\~r.txt.neu"), "vom Benutzer");
    EXPECT_FALSE(fs.CreateTemporaryFor(L"C:\\missing\\t.txt", first));

    // Names that another writer took in the meantime are passed over; another cause is not.
    fs.Fail(kCreateOp, L"C:\\~t.txt.*.neu", 3, 0, kErrorFileExists);
    EXPECT_TRUE(fs.CreateTemporaryFor(L"C:\\t.txt", first));
    fs.Fail(kCreateOp, L"C:\\~t.txt.*.neu", -1, 0, kErrorFileExists);
    EXPECT_FALSE(fs.CreateTemporaryFor(L"C:\\t.txt", first));
    EXPECT_EQ(fs.LastError(), kErrorFileExists);
    MemoryFileSystem refusing;
    refusing.Fail(kCreateOp, L"C:\\~t.txt.*.neu", 1, 0, kErrorWriteProtect);
    EXPECT_FALSE(refusing.CreateTemporaryFor(L"C:\\t.txt", first));
    EXPECT_EQ(refusing.LastError(), kErrorWriteProtect);
    EXPECT_TRUE(refusing.Paths().empty());
}
