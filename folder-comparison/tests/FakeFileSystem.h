#pragma once
// A file tree in memory, listed in the order it was built; names are case-sensitive as on a
// Linux disk under Wine. Chosen paths can be made to fail.
#include "FileSystem.h"

#include <map>
#include <string>
#include <vector>

namespace sondrak::fakes {

struct FakeNode {
    std::wstring path;  // no trailing backslash
    bool folder = false;
    std::string content;
    FileTime time;
};

class FakeFileSystem : public FileSystem {
public:
    void AddFolder(const std::wstring& path);
    // Adds the file and every missing folder above it.
    void AddFile(const std::wstring& path, const std::string& content, FileTime time = {2001, 2, 3, 4, 5, 6});
    const FakeNode* Find(const std::wstring& path) const;
    FakeNode* Find(const std::wstring& path);
    std::vector<std::wstring> Paths() const;

    // Writes (copy, replace, create, delete) to these paths fail this many more times (-1: always).
    std::map<std::wstring, int> failingWrites;
    // Folders that cannot be listed and files that cannot be read or dated.
    std::map<std::wstring, bool> unreadable;
    int listings = 0;
    int timeQueries = 0;
    int sizeQueries = 0;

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

private:
    bool WriteFails(const std::wstring& path);
    bool ParentExists(const std::wstring& path) const;
    std::vector<FakeNode> nodes_;
};

}  // namespace sondrak::fakes
