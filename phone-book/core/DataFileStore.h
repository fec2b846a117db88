#pragma once
// Reading "WENDAL.DAT" at start and writing it anew after each change, the previous file
// kept as "WENDAL.BAK".
#include "phone-book/core/DataFileFormat.h"
#include "toolbox/core/FileSystem.h"

#include <string>

namespace wendal {

inline constexpr const wchar_t* kDataFile = L"WENDAL.DAT";
inline constexpr const wchar_t* kBackupFile = L"WENDAL.BAK";
inline constexpr const wchar_t* kTempFile = L"WENDAL.$$$";       // the new file until it is complete
inline constexpr const wchar_t* kOldBackupFile = L"WENDAL.BK$";  // the old backup until the rotation is done

// Where the files are: a folder ("" is the current folder) of a file system.
struct DataFolder {
    toolbox::FileSystem& files;
    std::wstring folder;
    std::wstring Path(const wchar_t* name) const;
};

// NotFound: there is neither a phone book nor a backup. Unreadable: the file is there but cannot
// be read (another program holds it, a folder has its name); NotRestored: "WENDAL.DAT" is
// missing and could not be made again from the backup. The file system's LastError tells why.
enum class LoadStatus { NotFound, Unreadable, Incompatible, NotRestored, Read, ReadVersion20 };

struct LoadResult {
    LoadStatus status;
    PhoneBook book;                   // the defaults unless read
    const wchar_t* file = kDataFile;  // the file read, or the one the status speaks of
    bool restored = false;            // "WENDAL.DAT" was missing and has been made from the backup
};

// A save that was stopped between its renames (a crash, a power cut) is finished first, or
// taken back when its new file did not reach the disk whole, so the newest whole file is read.
// A missing "WENDAL.DAT" is made again from the backup; a new phone book is only for a folder
// that holds neither.
LoadResult LoadDataFile(const DataFolder& folder, const PhoneBook& defaults = {});

// The new file is written completely under a temporary name before "WENDAL.BAK" and
// "WENDAL.DAT" are rotated, so a failed save leaves both earlier files as they were.
// Returns false when the file could not be saved; the file system's LastError then tells why.
bool SaveDataFile(const DataFolder& folder, PhoneBook& book);

// Which earlier files there are: after a failed save they are as they were, since the save puts
// back what it moved.
struct EarlierFiles {
    bool dataFile = false;
    bool backupFile = false;
};
EarlierFiles FindEarlierFiles(const DataFolder& folder);

}  // namespace wendal
