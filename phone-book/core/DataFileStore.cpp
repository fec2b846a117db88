#include "phone-book/core/DataFileStore.h"

#include "toolbox/core/Paths.h"

#include <algorithm>

namespace wendal {

std::wstring DataFolder::Path(const wchar_t* name) const {
    return folder.empty() ? name : toolbox::AddBackslash(folder) + name;
}

namespace {

// Every file this program writes ends with a line break after the header, the settings and
// the four card names; a file the disk did not receive whole (a crash before its bytes were
// stored) mostly ends short or in zeros.
bool ReadsWhole(const std::optional<std::string>& bytes) {
    return bytes && bytes->ends_with("\r\n") && std::count(bytes->begin(), bytes->end(), '\n') >= 6 &&
           ParseDataFile(*bytes).has_value();
}

// A save stopped between its renames leaves no WENDAL.DAT: the new file is still WENDAL.$$$,
// the file before it WENDAL.BAK and the backup before that WENDAL.BK$. The save is finished
// when the new file is whole, otherwise taken back. Returns the file to read: WENDAL.DAT, or
// the file to recover from when it cannot be renamed.
std::wstring RecoverInterruptedSave(const DataFolder& folder) {
    toolbox::FileSystem& files = folder.files;
    const std::wstring dataFile = folder.Path(kDataFile), backupFile = folder.Path(kBackupFile),
                       tempFile = folder.Path(kTempFile), oldBackupFile = folder.Path(kOldBackupFile);
    if (files.IsFile(dataFile)) {
        // Stopped after the backup was set aside it goes back to its name; stopped before its
        // removal at the end, it is removed.
        if (files.IsFile(oldBackupFile)) {
            if (!files.IsFile(backupFile))
                files.Rename(oldBackupFile, backupFile);
            else if (files.MakeWritable(oldBackupFile))
                files.Delete(oldBackupFile);
        }
        return dataFile;
    }
    if (!files.IsFile(tempFile)) return dataFile;
    if (ReadsWhole(files.ReadWhole(tempFile))) {
        if (!files.Rename(tempFile, dataFile)) return tempFile;
        if (files.IsFile(oldBackupFile) && files.MakeWritable(oldBackupFile)) files.Delete(oldBackupFile);
        return dataFile;
    }
    if (!files.IsFile(backupFile)) return dataFile;
    if (!files.Rename(backupFile, dataFile)) return backupFile;
    if (files.IsFile(oldBackupFile)) files.Rename(oldBackupFile, backupFile);
    if (files.MakeWritable(tempFile)) files.Delete(tempFile);
    return dataFile;
}

}  // namespace

LoadResult LoadDataFile(const DataFolder& folder, const PhoneBook& defaults) {
    toolbox::FileSystem& files = folder.files;
    const std::wstring source = RecoverInterruptedSave(folder);
    if (!files.IsFile(source)) return {LoadStatus::NotFound, defaults};
    const auto bytes = files.ReadWhole(source);
    if (!bytes) return {LoadStatus::Unreadable, defaults};
    auto parsed = ParseDataFile(*bytes, defaults);
    if (!parsed) return {LoadStatus::Incompatible, defaults};
    return {parsed->isV20 ? LoadStatus::ReadVersion20 : LoadStatus::Read, std::move(parsed->book)};
}

bool SaveDataFile(const DataFolder& folder, PhoneBook& book) {
    toolbox::FileSystem& files = folder.files;
    const std::wstring dataFile = folder.Path(kDataFile), backupFile = folder.Path(kBackupFile),
                       tempFile = folder.Path(kTempFile), oldBackupFile = folder.Path(kOldBackupFile);
    // Removes what this save created and puts the earlier files back under their names; the
    // file system keeps the cause of the step that failed, not of the clean-up.
    bool backupSetAside = false, fileRotated = false, fileReplaced = false;
    auto undo = [&] {
        const unsigned long cause = files.LastError();
        if (fileReplaced) files.Rename(dataFile, tempFile);
        if (fileRotated) files.Rename(backupFile, dataFile);
        if (backupSetAside) files.Rename(oldBackupFile, backupFile);
        if (files.IsFile(tempFile)) files.Delete(tempFile);
        return files.NoteError(cause);
    };
    // Files copied from a CD are read-only: each one moved or removed is made writable first, so
    // no read-only leftover blocks the next save.
    auto writable = [&](const std::wstring& path) { return files.MakeWritable(path); };
    // Written through the safe replacement, which stores every byte on the disk before the
    // renames: after a crash the new file is whole or not there.
    if (files.IsFile(tempFile) && !writable(tempFile)) return undo();
    if (!files.WriteSafely(tempFile, FormatDataFile(book))) return undo();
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
