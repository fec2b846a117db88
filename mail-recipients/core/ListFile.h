#pragma once
// One line file on disk: read at start, replaced whole at the end. A file that could not be
// read to its end keeps its earlier version as a backup when it is replaced, so the records
// behind the fault are not lost. The backup goes to a name that nothing has: the given one,
// else the same with " (2)", " (3)", ... before its extension; a file of the user's is never
// replaced by it.
#include "toolbox/core/FileCause.h"
#include "toolbox/core/FileSystem.h"

#include <optional>
#include <string>

namespace brevix {

enum class ReadState { Missing, Whole, Broken };

// How many names a backup tries before its save counts as failed.
inline constexpr int kBackupNames = 99;
// The n-th name a backup tries (from 1): the given one, then " (n)" before its extension.
std::wstring BackupName(const std::wstring& backupPath, int n);

class ListFile {
public:
    ListFile(toolbox::FileSystem& files, std::wstring path, std::wstring backupPath)
        : files_(files), path_(std::move(path)), backupBase_(std::move(backupPath)), backupPath_(backupBase_) {}

    // The bytes read; a file not read to its end gives the bytes read so far and is Broken.
    std::string Load();
    bool Broken() const { return broken_; }
    // False when the file (or the backup it needed first) could not be written.
    bool Save(const std::string& bytes);
    // Why the load (when Broken) or the last save failed: the system's error code.
    unsigned long Error() const { return error_; }
    const std::wstring& Path() const { return path_; }
    // Where the earlier file goes: after the load the first name free then, after a save the one
    // it took or failed at.
    const std::wstring& BackupPath() const { return backupPath_; }

    // The boxes' texts; cause names why a file failed.
    std::wstring UnreadText(toolbox::FileCause& cause) const;
    std::wstring SaveFailedText(toolbox::FileCause& cause) const;
    // Once, after the save that kept the backup under another name than the start's box named.
    std::optional<std::wstring> TakeBackupNotice();

private:
    ReadState Read(std::string& bytes);
    // Copies the file to the first free backup name.
    bool KeepBackup();
    // Notes why the save failed; false.
    bool Failed(bool atBackup);

    toolbox::FileSystem& files_;
    std::wstring path_, backupBase_, backupPath_;
    std::wstring announced_;  // the backup's name in the box at the start
    bool broken_ = false;
    bool backupKept_ = false;
    bool noticePending_ = false;
    bool backupFailed_ = false;
    unsigned long error_ = 0;
};

}  // namespace brevix
