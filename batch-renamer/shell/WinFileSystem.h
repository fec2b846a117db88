#pragma once
// The renamer's file system on Win32.
#include "FileSystem.h"

namespace pilko {

class WinFileSystem : public FileSystem {
public:
    std::optional<FileFacts> Inspect(const std::wstring& path) override;
    std::vector<std::wstring> OrdinaryFileNames(const std::wstring& folder) override;
    bool Exists(const std::wstring& path) override;
    bool Rename(const std::wstring& from, const std::wstring& to) override;
};

}  // namespace pilko
