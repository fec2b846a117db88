#pragma once
// The cores' one way to the file system: the shell passes a toolbox::Win32FileSystem, the tests a
// toolbox::testing::MemoryFileSystem. Paths are Windows paths; names compare without regard to
// case, as on Windows. Every call reports failure instead of throwing.
#include "toolbox/core/FileTime.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace toolbox {

// File attributes with the numbers Windows gives them.
enum FileAttribute : unsigned {
    kReadOnly = 0x01,
    kHidden = 0x02,
    kSystem = 0x04,
    kFolderAttribute = 0x10,
    kArchive = 0x20
};

struct FileFacts {
    bool folder = false;
    std::uint64_t size = 0;  // 0 for a folder
    FileTime modified;
    unsigned attributes = 0;
};

// One entry of a folder listing with what the listing already knows (saves a query per file).
struct FolderEntry {
    std::wstring name;
    bool folder = false;
    unsigned attributes = 0;
    std::optional<FileTime> modified;   // files only
    std::optional<std::uint64_t> size;  // likewise
};

// The system's error codes that a failed file operation reports most often (the numbers Windows
// gives them), for the cores and their tests.
enum FileError : unsigned long {
    kErrorFileNotFound = 2,
    kErrorPathNotFound = 3,
    kErrorAccessDenied = 5,
    kErrorInvalidData = 13,
    kErrorWriteProtect = 19,
    kErrorSharingViolation = 32,
    kErrorFileExists = 80,
    kErrorDiskFull = 112,
    kErrorInvalidName = 123,
    kErrorFolderNotEmpty = 145,
    kErrorAlreadyExists = 183,
    kErrorNotAFolder = 267,
};

enum class DriveKind { Removable, Fixed, Network, Other };

class InputFile {
public:
    virtual ~InputFile() = default;
    virtual std::uint64_t Length() const = 0;
    // Reads on from the last read: up to size bytes; the number read (0 at the end), -1 on a read error.
    virtual std::int64_t Read(char* buffer, std::size_t size) = 0;
    // Reads exactly size bytes from the 0-based position; false on a read error or a short read.
    virtual bool ReadAt(std::uint64_t position, char* buffer, std::size_t size) = 0;
};

class OutputFile {
public:
    virtual ~OutputFile() = default;
    // Appends; the number of bytes actually written (fewer when the disk is full or fails).
    virtual std::size_t Write(const char* data, std::size_t size) = 0;
    // Flushes and closes; true only when everything written is stored.
    virtual bool Close() = 0;
};

class FileSystem {
public:
    virtual ~FileSystem() = default;

    // Nothing when nothing has the path or it cannot be read.
    virtual std::optional<FileFacts> Inspect(const std::wstring& path) = 0;
    // The attributes alone (cheaper than Inspect); nothing when nothing has the path.
    virtual std::optional<unsigned> Attributes(const std::wstring& path) = 0;
    // The name (no folder) as the file system spells it.
    virtual std::optional<std::wstring> StoredName(const std::wstring& path) = 0;
    // The entries of a folder (its path ends in a backslash), without "." and "..";
    // false when it cannot be listed completely.
    virtual bool ListFolder(const std::wstring& folder, std::vector<FolderEntry>& entries) = 0;
    virtual DriveKind KindOfDrive(const std::wstring& root) = 0;

    virtual std::unique_ptr<InputFile> OpenRead(const std::wstring& path) = 0;
    // Creates the file anew, emptying one of that name; on a removable disk Close flushes it.
    virtual std::unique_ptr<OutputFile> Create(const std::wstring& path) = 0;
    // Creates a file that must not exist yet: fails (kErrorFileExists) when anything has the name,
    // never opening or emptying it. Close flushes it, as it is made to replace another.
    virtual std::unique_ptr<OutputFile> CreateNew(const std::wstring& path) = 0;
    virtual bool CreateFolder(const std::wstring& path) = 0;
    // Copies contents, attributes and modification time to a file that must not exist yet
    // (kErrorFileExists, and that file stays as it is); on any other failure nothing is left at
    // the target.
    virtual bool CopyToNew(const std::wstring& source, const std::wstring& target) = 0;
    // Renames a file or folder; fails when another one has the new name.
    virtual bool Rename(const std::wstring& from, const std::wstring& to) = 0;
    // Renames a file, replacing one at the new name unless that one is read-only.
    virtual bool Replace(const std::wstring& from, const std::wstring& to) = 0;
    // Deletes a file (not a read-only one, as Windows refuses).
    virtual bool Delete(const std::wstring& path) = 0;
    // Removes an empty folder.
    virtual bool RemoveFolder(const std::wstring& path) = 0;
    virtual bool SetAttributes(const std::wstring& path, unsigned attributes) = 0;
    // Writes the bytes to a temporary file in the target's folder, flushes it and then replaces
    // the target, which keeps its attributes. A read-only target is refused. False when anything
    // fails; the earlier file is then whole and no temporary file is left.
    virtual bool WriteSafely(const std::wstring& path, const std::string& bytes) = 0;

    // Built on the calls above.
    bool Exists(const std::wstring& path);
    bool IsFolder(const std::wstring& path);
    bool IsFile(const std::wstring& path);
    // The whole file; nothing when it cannot be read.
    std::optional<std::string> ReadWhole(const std::wstring& path);
    // Creates the file with these bytes; false unless all of them are stored.
    bool WriteWhole(const std::wstring& path, const std::string& bytes);
    // A new empty file beside the target under a temporary name of its own
    // (platform::TemporaryPathFor), created exclusively: a name that is taken is left alone and
    // another one tried. Its path goes to path; only its maker removes it again.
    std::unique_ptr<OutputFile> CreateTemporaryFor(const std::wstring& target, std::wstring& path);
    // Likewise a copy of the source (CopyToNew) beside the target.
    bool CopyToTemporaryFor(const std::wstring& source, const std::wstring& target, std::wstring& path);
    // Copies the source over the target (or to it) without ever damaging it: the copy goes to a
    // temporary file of its own beside the target (CopyToTemporaryFor) and replaces the target
    // only when it is complete; the source's modification time is kept. On failure the copy is
    // gone again and LastError tells why the copy or the replacement failed.
    bool CopySafely(const std::wstring& source, const std::wstring& target);
    // Deletes a file that this program made itself (a temporary file, a half-made copy), whatever
    // attributes it took along; the cause of an earlier failure stays the last error.
    bool RemoveOwn(const std::wstring& path);
    // Clears the read-only attribute (a file copied from a CD has it); true when the file is writable.
    bool MakeWritable(const std::wstring& path);

    // Why the last call that failed did so, as the system numbers its errors (kErrorDiskFull, ...;
    // 0 when not known): the shell names the cause to the user (platform::DescribeFileError).
    unsigned long LastError() const { return lastError_; }
    // Each failing call (and a file it opened) notes its cause here; false, so that a failure
    // can return it.
    bool NoteError(unsigned long code) {
        lastError_ = code;
        return false;
    }

private:
    // Whether the failed creation of the path met another file of that name.
    bool NameTaken(const std::wstring& path);

    unsigned long lastError_ = 0;
};

// Keeps the cause of a failing call while what it made is cleaned away: the last error is the
// one of construction again when the object goes.
struct ErrorKept {
    explicit ErrorKept(FileSystem& fs) : fs(fs), error(fs.LastError()) {}
    ~ErrorKept() { fs.NoteError(error); }
    ErrorKept(const ErrorKept&) = delete;
    ErrorKept& operator=(const ErrorKept&) = delete;
    FileSystem& fs;
    unsigned long error;
};

}  // namespace toolbox
