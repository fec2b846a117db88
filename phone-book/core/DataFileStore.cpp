#include "DataFileStore.h"

#include "Paths.h"

namespace wendal {

std::wstring DataFolder::Path(const wchar_t* name) const { return folder.empty() ? name : toolbox::AddBackslash(folder) + name; }

LoadResult LoadDataFile(const DataFolder& folder, const PhoneBook& defaults) {
    toolbox::FileSystem& files = folder.files;
    if (!files.IsFile(folder.Path(kDataFile))) return {LoadStatus::NotFound, defaults};
    const auto bytes = files.ReadWhole(folder.Path(kDataFile));
    auto parsed = bytes ? ParseDataFile(*bytes, defaults) : std::nullopt;
    if (!parsed) return {LoadStatus::Incompatible, defaults};
    return {parsed->isV20 ? LoadStatus::ReadVersion20 : LoadStatus::Read, std::move(parsed->book)};
}

bool SaveDataFile(const DataFolder& folder, PhoneBook& book) {
    toolbox::FileSystem& files = folder.files;
    const std::wstring dataFile = folder.Path(kDataFile), backupFile = folder.Path(kBackupFile),
                       tempFile = folder.Path(kTempFile), oldBackupFile = folder.Path(kOldBackupFile);
    // Removes what this save created and puts the earlier files back under their names.
    bool backupSetAside = false, fileRotated = false, fileReplaced = false;
    auto undo = [&] {
        if (fileReplaced) files.Rename(dataFile, tempFile);
        if (fileRotated) files.Rename(backupFile, dataFile);
        if (backupSetAside) files.Rename(oldBackupFile, backupFile);
        files.Delete(tempFile);
        return false;
    };
    // Files copied from a CD are read-only: each one moved or removed is made writable first, so
    // no read-only leftover blocks the next save.
    auto writable = [&](const std::wstring& path) { return files.MakeWritable(path); };
    if (!files.WriteWhole(tempFile, FormatDataFile(book))) return undo();
    if (files.IsFile(oldBackupFile) && !(writable(oldBackupFile) && files.Delete(oldBackupFile))) return undo();
    if (files.IsFile(backupFile)) {
        if (!writable(backupFile) || !files.Rename(backupFile, oldBackupFile)) return undo();
        backupSetAside = true;
    }
    if (files.IsFile(dataFile)) {
        if (!writable(dataFile) || !files.Rename(dataFile, backupFile)) return undo();
        fileRotated = true;
    }
    if (!files.Rename(tempFile, dataFile)) return undo();
    fileReplaced = true;
    if (backupSetAside && !files.Delete(oldBackupFile)) return undo();
    return true;
}

}  // namespace wendal
