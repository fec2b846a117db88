#pragma once
// The file-system seam over the Win32 file functions. Writes go straight to the file (no
// runtime buffer), so a full disk shows at the write that hit it.
#include "toolbox/core/FileSystem.h"

#include <map>

namespace toolbox {

class Win32FileSystem : public FileSystem {
public:
    std::optional<FileFacts> Inspect(const std::wstring& path) override;
    std::optional<unsigned> Attributes(const std::wstring& path) override;
    std::optional<std::wstring> StoredName(const std::wstring& path) override;
    bool ListFolder(const std::wstring& folder, std::vector<FolderEntry>& entries) override;
    DriveKind KindOfDrive(const std::wstring& root) override;
    std::unique_ptr<InputFile> OpenRead(const std::wstring& path) override;
    std::unique_ptr<OutputFile> Create(const std::wstring& path) override;
    std::unique_ptr<OutputFile> CreateNew(const std::wstring& path) override;
    bool CreateFolder(const std::wstring& path) override;
    bool CopyToNew(const std::wstring& source, const std::wstring& target) override;
    bool Rename(const std::wstring& from, const std::wstring& to) override;
    bool Replace(const std::wstring& from, const std::wstring& to) override;
    bool Delete(const std::wstring& path) override;
    bool RemoveFolder(const std::wstring& path) override;
    bool SetAttributes(const std::wstring& path, unsigned attributes) override;
    bool WriteSafely(const std::wstring& path, const std::string& bytes) override;

private:
    // The kind of a drive does not change with its disk; asking Wine costs a volume query.
    std::map<std::wstring, DriveKind> kinds_;
};

}  // namespace toolbox
