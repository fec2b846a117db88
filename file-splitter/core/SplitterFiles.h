#pragma once
// What the splitter and the restore program need of the file system; the shell implements it
// over Win32, the tests keep disks in memory.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace trenzo {

class SourceFile {
public:
    virtual ~SourceFile() = default;
    virtual std::uint64_t Length() const = 0;
    // Reads exactly size bytes from the 0-based position; false on a read error or a short read.
    virtual bool ReadAt(std::uint64_t position, char* buffer, std::size_t size) = 0;
};

class TargetFile {
public:
    virtual ~TargetFile() = default;
    // Appends; the number of bytes actually written (fewer when the disk is full or fails).
    virtual std::size_t Write(const char* data, std::size_t size) = 0;
    // Flushes and closes; true only when everything written is on the disk.
    virtual bool Close() = 0;
};

enum class DriveKind { Removable, Fixed, Network, Other };

// Identifies a file written in this run: its length and its last-write time.
struct FileStamp {
    std::uint64_t length = 0;
    std::uint64_t written = 0;
    bool operator==(const FileStamp&) const = default;
};

class SplitterFiles {
public:
    virtual ~SplitterFiles() = default;
    virtual std::unique_ptr<SourceFile> OpenSource(const std::wstring& path) = 0;
    // Creates the file anew, emptying one of that name; nothing when it cannot be created.
    virtual std::unique_ptr<TargetFile> Create(const std::wstring& path) = 0;
    virtual std::optional<std::string> ReadWholeFile(const std::wstring& path) = 0;
    // The file's name (no folder) as the file system spells it.
    virtual std::optional<std::wstring> StoredName(const std::wstring& path) = 0;
    virtual bool Exists(const std::wstring& path) = 0;
    virtual std::optional<FileStamp> Stamp(const std::wstring& path) = 0;
    // Clears read-only, hidden and system first.
    virtual bool Delete(const std::wstring& path) = 0;
    // Names of the files (not folders) in the root, hidden and system ones included.
    virtual bool ListFiles(const std::wstring& root, std::vector<std::wstring>& names) = 0;
    virtual DriveKind KindOfDrive(const std::wstring& root) = 0;
};

}  // namespace trenzo
