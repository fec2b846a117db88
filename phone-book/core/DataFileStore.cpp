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
    bool backupSetAside = false, fileRotated = false;
    auto undo = [&] {
        if (fileRotated) files.Rename(kBackupFile, kDataFile);
        if (backupSetAside) files.Rename(kOldBackupFile, kBackupFile);
        files.Remove(kTempFile);
        return false;
    };
    if (!files.Write(kTempFile, FormatDataFile(book))) return undo();
    if (files.Exists(kOldBackupFile) && !files.Remove(kOldBackupFile)) return undo();
    if (files.Exists(kBackupFile)) {
        if (!files.Rename(kBackupFile, kOldBackupFile)) return undo();
        backupSetAside = true;
    }
    if (files.Exists(kDataFile)) {
        if (!files.Rename(kDataFile, kBackupFile)) return undo();
        fileRotated = true;
    }
    if (!files.Rename(kTempFile, kDataFile)) return undo();
    files.Remove(kOldBackupFile);
    return true;
}

}  // namespace wendal
