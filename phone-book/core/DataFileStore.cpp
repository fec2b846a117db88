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
// when the new file is whole, otherwise taken back (restored is then set). Returns the file to
// read: WENDAL.DAT, or the file to recover from when it cannot be renamed; nothing when there
// is no WENDAL.DAT and no save to finish or take back.
const wchar_t* RecoverInterruptedSave(const DataFolder& folder, bool& restored) {
    toolbox::FileSystem& files = folder.files;
    const std::wstring dataFile = folder.Path(kDataFile), backupFile = folder.Path(kBackupFile),
                       tempFile = folder.Path(kTempFile), oldBackupFile = folder.Path(kOldBackupFile);
    // Anything of that name is read: a folder too, which is then reported, not replaced.
    if (files.Exists(dataFile)) {
        // Stopped after the backup was set aside it goes back to its name; stopped before its
        // removal at the end, it is removed.
        if (files.IsFile(dataFile) && files.IsFile(oldBackupFile)) {
            if (!files.IsFile(backupFile))
                files.Rename(oldBackupFile, backupFile);
            else if (files.MakeWritable(oldBackupFile))
                files.Delete(oldBackupFile);
        }
        return kDataFile;
    }
    if (!files.IsFile(tempFile)) return nullptr;
    if (ReadsWhole(files.ReadWhole(tempFile))) {
        if (!files.Rename(tempFile, dataFile)) return kTempFile;
        if (files.IsFile(oldBackupFile) && files.MakeWritable(oldBackupFile)) files.Delete(oldBackupFile);
        return kDataFile;
    }
    if (!files.IsFile(backupFile)) return nullptr;
    if (!files.Rename(backupFile, dataFile)) return kBackupFile;
    restored = true;
    if (files.IsFile(oldBackupFile)) files.Rename(oldBackupFile, backupFile);
    if (files.MakeWritable(tempFile)) files.Delete(tempFile);
    return kDataFile;
}

// Makes WENDAL.DAT again with the bytes of its backup: written whole under a temporary name of
// its own first, so that a crash leaves no half file under the name, then renamed, which fails
// rather than replace a file that took the name meanwhile.
bool RestoreDataFile(const DataFolder& folder, const std::string& bytes) {
    toolbox::FileSystem& files = folder.files;
    const std::wstring dataFile = folder.Path(kDataFile);
    std::wstring temporary;
    auto file = files.CreateTemporaryFor(dataFile, temporary);
    if (!file) return false;
    const bool written = file->Write(bytes.data(), bytes.size()) == bytes.size();
    const bool stored = file->Close() && written;
    file.reset();
    if (stored && files.Rename(temporary, dataFile)) return true;
    files.RemoveOwn(temporary);
    return false;
}

LoadResult Read(const DataFolder& folder, const wchar_t* name, const PhoneBook& defaults, bool restored) {
    const auto bytes = folder.files.ReadWhole(folder.Path(name));
    if (!bytes) return {LoadStatus::Unreadable, defaults, name, restored};
    auto parsed = ParseDataFile(*bytes, defaults);
    if (!parsed) return {LoadStatus::Incompatible, defaults, name, restored};
    return {parsed->isV20 ? LoadStatus::ReadVersion20 : LoadStatus::Read, std::move(parsed->book), name, restored};
}

// WENDAL.DAT is missing and no save was stopped half-way (the file was lost, or a save was
// stopped before the earlier file had a name again): the backup stands in, first going back to
// its name if a save had set it aside. It stays as it is; the new WENDAL.DAT is a copy.
LoadResult RestoreFromBackup(const DataFolder& folder, const PhoneBook& defaults) {
    toolbox::FileSystem& files = folder.files;
    const std::wstring backupFile = folder.Path(kBackupFile), oldBackupFile = folder.Path(kOldBackupFile);
    if (!files.IsFile(backupFile) && files.IsFile(oldBackupFile)) files.Rename(oldBackupFile, backupFile);
    const wchar_t* backup = files.IsFile(backupFile)      ? kBackupFile
                            : files.IsFile(oldBackupFile) ? kOldBackupFile
                                                          : nullptr;
    if (!backup) return {LoadStatus::NotFound, defaults};
    const auto bytes = files.ReadWhole(folder.Path(backup));
    if (!bytes) return {LoadStatus::Unreadable, defaults, backup};
    // What is not a phone book is left as it is, and no new one is made over it.
    if (!ParseDataFile(*bytes)) return {LoadStatus::Incompatible, defaults, backup};
    if (!RestoreDataFile(folder, *bytes)) return {LoadStatus::NotRestored, defaults};
    return Read(folder, kDataFile, defaults, true);
}

}  // namespace

LoadResult LoadDataFile(const DataFolder& folder, const PhoneBook& defaults) {
    bool restored = false;
    const wchar_t* source = RecoverInterruptedSave(folder, restored);
    return source ? Read(folder, source, defaults, restored) : RestoreFromBackup(folder, defaults);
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

EarlierFiles FindEarlierFiles(const DataFolder& folder) {
    return {folder.files.IsFile(folder.Path(kDataFile)), folder.files.IsFile(folder.Path(kBackupFile))};
}

}  // namespace wendal
