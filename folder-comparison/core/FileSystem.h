#pragma once
// What the comparison needs of the file system; the shell implements it over Win32, the tests
// keep a tree in memory.
#include "FileTime.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace sondrak {

// A file's last-modification time in local time, to the second.
using toolbox::FileTime;

struct FolderEntry {
    std::wstring name;
    bool folder = false;
    std::optional<FileTime> modified;  // when the listing already knows it (saves a query per file)
    std::optional<std::uint64_t> size;  // likewise
};

class InputFile {
public:
    virtual ~InputFile() = default;
    // Reads up to size bytes; the number read (0 at the end), or -1 on a read error.
    virtual std::int64_t Read(char* buffer, std::size_t size) = 0;
};

class FileSystem {
public:
    virtual ~FileSystem() = default;
    // Every entry of the folder (path with a trailing backslash); false when it cannot be listed.
    virtual bool ListFolder(const std::wstring& folder, std::vector<FolderEntry>& entries) = 0;
    virtual std::optional<FileTime> ModifiedTime(const std::wstring& path) = 0;
    virtual std::optional<std::uint64_t> FileSize(const std::wstring& path) = 0;
    virtual std::unique_ptr<InputFile> OpenRead(const std::wstring& path) = 0;
    // True when a file or folder of that name exists.
    virtual bool Exists(const std::wstring& path) = 0;
    virtual bool IsFolder(const std::wstring& path) = 0;
    virtual bool CreateFolder(const std::wstring& path) = 0;
    // Copies contents and modification time to a file that must not exist yet; on failure
    // nothing is left at the target.
    virtual bool CopyToNew(const std::wstring& source, const std::wstring& target) = 0;
    // Renames a file, replacing one that is at the new name.
    virtual bool Replace(const std::wstring& from, const std::wstring& to) = 0;
    virtual bool Delete(const std::wstring& path) = 0;
};

}  // namespace sondrak
