#pragma once
// A fresh folder under the temp folder for a test's real files, removed with everything in it
// at the end of the test.
#include <set>
#include <string>

namespace platform::testkit {

class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    // The folder with a trailing backslash.
    const std::wstring& Path() const { return path_; }
    // Writes a file (relative name, subfolders must exist) and returns its full path.
    std::wstring Add(const std::wstring& name, const std::string& content = "x") const;
    std::wstring AddFolder(const std::wstring& name) const;
    // The file's bytes; empty when it is missing.
    std::string Read(const std::wstring& name) const;
    bool Exists(const std::wstring& name) const;
    // Names as spelled on disk (files and folders) in the folder or one of its subfolders.
    std::set<std::wstring> Names(const std::wstring& sub = {}) const;

private:
    std::wstring path_;
};

// Removes a folder (path with a trailing backslash) and all it holds, read-only files too.
void RemoveTree(const std::wstring& folder);

}  // namespace platform::testkit
