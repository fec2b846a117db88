#pragma once
// One line file on disk: read at start, replaced whole at the end. A file that could not be
// read to its end keeps its earlier version as a backup when it is replaced, so the records
// behind the fault are not lost.
#include <string>

namespace brevix {

enum class ReadState { Missing, Whole, Broken };

// The file operations the lists need, so tests can make any of them fail.
class FileAccess {
public:
    virtual ~FileAccess() = default;
    // The bytes read; Broken when reading stopped before the end (the bytes read so far).
    virtual ReadState Read(const std::wstring& path, std::string& bytes) = 0;
    // Writes the file completely under a temporary name and then replaces the target; false
    // when that failed, the earlier file whole.
    virtual bool Replace(const std::wstring& path, const std::string& bytes) = 0;
    virtual bool Copy(const std::wstring& from, const std::wstring& to) = 0;
};

class ListFile {
public:
    ListFile(FileAccess& files, std::wstring path, std::wstring backupPath)
        : files_(files), path_(std::move(path)), backupPath_(std::move(backupPath)) {}

    std::string Load();
    bool Broken() const { return broken_; }
    // False when the file (or the backup it needed first) could not be written.
    bool Save(const std::string& bytes);
    const std::wstring& Path() const { return path_; }
    const std::wstring& BackupPath() const { return backupPath_; }

private:
    FileAccess& files_;
    std::wstring path_, backupPath_;
    bool broken_ = false;
    bool backupKept_ = false;
};

}  // namespace brevix
