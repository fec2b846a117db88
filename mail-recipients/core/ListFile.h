#pragma once
// One line file on disk: read at start, replaced whole at the end. A file that could not be
// read to its end keeps its earlier version as a backup when it is replaced, so the records
// behind the fault are not lost.
#include "toolbox/core/FileSystem.h"

#include <string>

namespace brevix {

enum class ReadState { Missing, Whole, Broken };

class ListFile {
public:
    ListFile(toolbox::FileSystem& files, std::wstring path, std::wstring backupPath)
        : files_(files), path_(std::move(path)), backupPath_(std::move(backupPath)) {}

    // The bytes read; a file not read to its end gives the bytes read so far and is Broken.
    std::string Load();
    bool Broken() const { return broken_; }
    // False when the file (or the backup it needed first) could not be written.
    bool Save(const std::string& bytes);
    // Why the load (when Broken) or the last save failed: the system's error code.
    unsigned long Error() const { return error_; }
    const std::wstring& Path() const { return path_; }
    const std::wstring& BackupPath() const { return backupPath_; }

private:
    ReadState Read(std::string& bytes);
    // Copies the file over its backup.
    bool KeepBackup();
    // Notes why the save failed; false.
    bool Failed();

    toolbox::FileSystem& files_;
    std::wstring path_, backupPath_;
    bool broken_ = false;
    bool backupKept_ = false;
    unsigned long error_ = 0;
};

}  // namespace brevix
