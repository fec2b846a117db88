#pragma once
// The comparison's file system over the Win32 file functions.
#include "FileSystem.h"

namespace sondrak {

class Win32FileSystem : public FileSystem {
public:
    bool ListFolder(const std::wstring& folder, std::vector<FolderEntry>& entries) override;
    std::optional<FileTime> ModifiedTime(const std::wstring& path) override;
    std::optional<std::uint64_t> FileSize(const std::wstring& path) override;
    std::unique_ptr<InputFile> OpenRead(const std::wstring& path) override;
    bool Exists(const std::wstring& path) override;
    bool IsFolder(const std::wstring& path) override;
    bool CreateFolder(const std::wstring& path) override;
    bool CopyToNew(const std::wstring& source, const std::wstring& target) override;
    bool Replace(const std::wstring& from, const std::wstring& to) override;
    bool Delete(const std::wstring& path) override;
};

}  // namespace sondrak
