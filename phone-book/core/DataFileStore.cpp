#include "DataFileStore.h"

namespace wendal {

LoadResult LoadDataFile(FileStore& files, const PhoneBook& defaults) {
    if (!files.Exists(kDataFile)) return {LoadStatus::NotFound, defaults};
    const auto bytes = files.Read(kDataFile);
    auto parsed = bytes ? ParseDataFile(*bytes, defaults) : std::nullopt;
    if (!parsed) return {LoadStatus::Incompatible, defaults};
    return {parsed->isV20 ? LoadStatus::ReadVersion20 : LoadStatus::Read, std::move(parsed->book)};
}

bool SaveDataFile(FileStore& files, PhoneBook& book) {
    // Removes what this save created and puts the earlier files back under their names.
    bool backupSetAside = false, fileRotated = false, fileReplaced = false;
    auto undo = [&] {
        if (fileReplaced) files.Rename(kDataFile, kTempFile);
        if (fileRotated) files.Rename(kBackupFile, kDataFile);
        if (backupSetAside) files.Rename(kOldBackupFile, kBackupFile);
        files.Remove(kTempFile);
        return false;
    };
    // Files copied from a CD are read-only: each one moved or removed is made writable first, so
    // no read-only leftover blocks the next save.
    auto writable = [&](const wchar_t* name) { return files.MakeWritable(name); };
    if (!files.Write(kTempFile, FormatDataFile(book))) return undo();
    if (files.Exists(kOldBackupFile) && !(writable(kOldBackupFile) && files.Remove(kOldBackupFile))) return undo();
    if (files.Exists(kBackupFile)) {
        if (!writable(kBackupFile) || !files.Rename(kBackupFile, kOldBackupFile)) return undo();
        backupSetAside = true;
    }
    if (files.Exists(kDataFile)) {
        if (!writable(kDataFile) || !files.Rename(kDataFile, kBackupFile)) return undo();
        fileRotated = true;
    }
    if (!files.Rename(kTempFile, kDataFile)) return undo();
    fileReplaced = true;
    if (backupSetAside && !files.Remove(kOldBackupFile)) return undo();
    return true;
}

}  // namespace wendal
