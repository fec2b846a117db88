#pragma once
// The splitter's and the restore program's file seams over Win32. Writes go straight to the
// file (no runtime buffer), so a full disk shows at the write that hit it.
#include "RestoreJoin.h"
#include "SplitterFiles.h"

#include <map>

namespace trenzo {

std::unique_ptr<SourceFile> OpenWin32Source(const std::wstring& path);
// flushOnClose: a removable disk must have the piece on it before the user takes it out.
std::unique_ptr<TargetFile> CreateWin32Target(const std::wstring& path, bool flushOnClose);

class Win32SplitterFiles : public SplitterFiles {
public:
    std::unique_ptr<SourceFile> OpenSource(const std::wstring& path) override;
    std::unique_ptr<TargetFile> Create(const std::wstring& path) override;
    std::optional<std::string> ReadWholeFile(const std::wstring& path) override;
    std::optional<std::wstring> StoredName(const std::wstring& path) override;
    bool Exists(const std::wstring& path) override;
    std::optional<FileStamp> Stamp(const std::wstring& path) override;
    bool Delete(const std::wstring& path) override;
    bool ListFiles(const std::wstring& root, std::vector<std::wstring>& names) override;
    DriveKind KindOfDrive(const std::wstring& root) override;

private:
    std::map<std::wstring, DriveKind> kinds_;
};

class Win32RestoreFiles : public RestoreFiles {
public:
    std::unique_ptr<SourceFile> OpenSource(const std::wstring& path) override;
    bool FolderExists(const std::wstring& folder) override;
    bool Exists(const std::wstring& path) override;
    std::unique_ptr<TargetFile> CreateTemporary(const std::wstring& folder, std::wstring& path) override;
    bool Rename(const std::wstring& from, const std::wstring& to, bool replace) override;
    bool Delete(const std::wstring& path) override;
};

// The whole file, or nothing when it cannot be read.
std::optional<std::string> ReadWin32File(const std::wstring& path);

}  // namespace trenzo
