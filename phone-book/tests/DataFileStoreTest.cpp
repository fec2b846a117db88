#include "DataFileStore.h"
#include "Entry.h"
#include "MemoryFileStore.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>

using namespace wendal;
using wendal::testing::MemoryFileStore;

namespace {

PhoneBook BookWith(const std::wstring& name) {
    PhoneBook book;
    book.lists[0].push_back(MakeItem(name, L"49 1", 1));
    return book;
}

std::string Bytes(PhoneBook book) { return FormatDataFile(book); }

}  // namespace

TEST(DataFileStore, Loading) {
    MemoryFileStore files;
    EXPECT_EQ(LoadDataFile(files).status, LoadStatus::NotFound);

    files.files[kDataFile] = Bytes(BookWith(L"Anna"));
    auto loaded = LoadDataFile(files);
    EXPECT_EQ(loaded.status, LoadStatus::Read);
    EXPECT_EQ(loaded.book.lists[0], BookWith(L"Anna").lists[0]);

    files.files[kDataFile] = "[WENDAL VERSION 2.0]\r\n1,1,0,\"\",0,\"00\",\"49\",12,\"\",\"\",0\r\n\"a\"\r\n\"b\"\r\n\"c\"\r\n\"d\"\r\n";
    EXPECT_EQ(LoadDataFile(files).status, LoadStatus::ReadVersion20);

    files.files[kDataFile] = "[wendal version 2.2]\r\n";
    EXPECT_EQ(LoadDataFile(files).status, LoadStatus::Incompatible);
    EXPECT_EQ(files.files[kDataFile], "[wendal version 2.2]\r\n");  // left untouched
}

TEST(DataFileStore, EachSaveKeepsThePreviousFileAsBackup) {
    MemoryFileStore files;
    PhoneBook first = BookWith(L"Erste"), second = BookWith(L"Zweite");
    ASSERT_TRUE(SaveDataFile(files, first));
    EXPECT_EQ(files.files.count(kBackupFile), 0u);
    ASSERT_TRUE(SaveDataFile(files, second));
    EXPECT_EQ(files.files[kBackupFile], Bytes(BookWith(L"Erste")));
    EXPECT_EQ(files.files[kDataFile], Bytes(BookWith(L"Zweite")));
    PhoneBook third = BookWith(L"Dritte");
    ASSERT_TRUE(SaveDataFile(files, third));
    EXPECT_EQ(files.files[kBackupFile], Bytes(BookWith(L"Zweite")));
    EXPECT_EQ(files.files.size(), 2u);  // no temporary file stays behind
}

TEST(DataFileStore, FailedSaveKeepsBothEarlierFiles) {
    struct Case {
        const char* what;
        void (*breakIt)(MemoryFileStore&);
    } cases[] = {
        {"write fails", [](MemoryFileStore& f) { f.failWrite.insert(kTempFile); }},
        {"backup cannot be set aside", [](MemoryFileStore& f) { f.failRenameFrom.insert(kBackupFile); }},
        {"a leftover cannot be removed", [](MemoryFileStore& f) {
             f.files[kOldBackupFile] = "old";
             f.failRemove.insert(kOldBackupFile);
         }},
        {"file cannot become the backup", [](MemoryFileStore& f) { f.failRenameFrom.insert(kDataFile); }},
        {"the old backup cannot be removed at the end", [](MemoryFileStore& f) { f.failRemove.insert(kOldBackupFile); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        MemoryFileStore files;
        files.files[kDataFile] = "dat";
        files.files[kBackupFile] = "bak";
        c.breakIt(files);
        PhoneBook book = BookWith(L"Neu");
        EXPECT_FALSE(SaveDataFile(files, book));
        EXPECT_EQ(files.files[kDataFile], "dat");
        EXPECT_EQ(files.files[kBackupFile], "bak");
        EXPECT_EQ(files.files.count(kTempFile), 0u);
    }
}

TEST(DataFileStore, FailedFinalRenamePutsTheFileBack) {
    MemoryFileStore files;
    files.files[kDataFile] = "dat";
    files.files[kBackupFile] = "bak";
    files.failRenameFrom.insert(kTempFile);
    PhoneBook book = BookWith(L"Neu");
    EXPECT_FALSE(SaveDataFile(files, book));
    EXPECT_EQ(files.files[kDataFile], "dat");
    EXPECT_EQ(files.files[kBackupFile], "bak");
    EXPECT_EQ(files.files.size(), 2u);
    EXPECT_EQ(files.files.count(kTempFile), 0u);
}

TEST(DataFileStore, RealFolder) {
    const auto folder = std::filesystem::temp_directory_path() / ("wendal-store-" + std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    FolderFileStore files(folder.wstring());
    PhoneBook first = BookWith(L"Erste"), second = BookWith(L"Zweite");
    ASSERT_TRUE(SaveDataFile(files, first));
    ASSERT_TRUE(SaveDataFile(files, second));

    std::ifstream dat(folder / "WENDAL.DAT", std::ios::binary), bak(folder / "WENDAL.BAK", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(dat), {}), Bytes(BookWith(L"Zweite")));
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(bak), {}), Bytes(BookWith(L"Erste")));
    EXPECT_FALSE(std::filesystem::exists(folder / "WENDAL.$$$"));
    EXPECT_EQ(LoadDataFile(files).book.lists[0], BookWith(L"Zweite").lists[0]);
    dat.close();
    bak.close();
    std::filesystem::remove_all(folder);
}

TEST(DataFileStore, ReadOnlyFilesFromACdDoNotStopLaterSaves) {
    for (const wchar_t* readOnlyFile : {kDataFile, kBackupFile}) {
        SCOPED_TRACE(std::filesystem::path(readOnlyFile).string());
        MemoryFileStore files;
        files.files[kDataFile] = "dat";
        files.files[kBackupFile] = "bak";
        files.readOnly.insert(readOnlyFile);
        for (const wchar_t* name : {L"Eins", L"Zwei", L"Drei", L"Vier"}) {
            PhoneBook book = BookWith(name);
            ASSERT_TRUE(SaveDataFile(files, book));
            EXPECT_EQ(files.files[kDataFile], Bytes(BookWith(name)));
            EXPECT_EQ(files.files.size(), 2u);  // no WENDAL.BK$ stays behind
        }
    }
}

TEST(DataFileStore, ReadOnlyFilesInARealFolder) {
    namespace fs = std::filesystem;
    for (const char* readOnlyFile : {"WENDAL.DAT", "WENDAL.BAK"}) {
        SCOPED_TRACE(readOnlyFile);
        const auto folder = fs::temp_directory_path() / ("wendal-readonly-" + std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
        fs::create_directories(folder);
        std::ofstream(folder / "WENDAL.DAT", std::ios::binary) << "dat";
        std::ofstream(folder / "WENDAL.BAK", std::ios::binary) << "bak";
        fs::permissions(folder / readOnlyFile, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write, fs::perm_options::remove);
        FolderFileStore files(folder.wstring());
        for (const wchar_t* name : {L"Eins", L"Zwei", L"Drei"}) {
            PhoneBook book = BookWith(name);
            ASSERT_TRUE(SaveDataFile(files, book));
            EXPECT_EQ(LoadDataFile(files).book.lists[0], BookWith(name).lists[0]);
            EXPECT_FALSE(fs::exists(folder / "WENDAL.BK$"));
        }
        for (const auto& file : fs::directory_iterator(folder)) fs::permissions(file.path(), fs::perms::owner_write, fs::perm_options::add);
        fs::remove_all(folder);
    }
}
