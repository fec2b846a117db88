#pragma once
// The comparison's file system on a Linux disk, for measuring the core natively: backslashes
// in the core's paths stand for slashes.
#include "FileSystem.h"

#include <string>

namespace sondrak {

std::string NativePath(const std::wstring& path);

class PosixFileSystem : public FileSystem {
public:
    bool ListFolder(const std::wstring& folder, std::vector<FolderEntry>& entries) override;
    std::optional<FileTime> ModifiedTime(const std::wstring& path) override;
    std::optional<std::uint64_t> FileSize(const std::wstring& path) override;
    std::unique_ptr<InputFile> OpenRead(const std::wstring& path) override;
    bool Exists(const std::wstring& path) override;
    bool IsFolder(const std::wstring& path) override;
    // The benchmark only reads.
    bool CreateFolder(const std::wstring&) override { return false; }
    bool CopyToNew(const std::wstring&, const std::wstring&) override { return false; }
    bool Replace(const std::wstring&, const std::wstring&) override { return false; }
    bool Delete(const std::wstring&) override { return false; }
};

}  // namespace sondrak
