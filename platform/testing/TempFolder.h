#pragma once
// A fresh folder under the temp folder for a test's real files, removed with everything in it
// at the end of the test.
#include <windows.h>

#include <set>
#include <string>
#include <vector>

namespace platform::testkit {

class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    // The folder with a trailing backslash, and a name inside it.
    const std::wstring& Path() const { return path_; }
    std::wstring Path(const std::wstring& name) const { return path_ + name; }
    // Writes a file (relative name; missing subfolders are made) and returns its full path.
    std::wstring Add(const std::wstring& name, const std::string& content = "x") const;
    // Makes a folder (and the folders above it); returns its path with a trailing backslash.
    std::wstring AddFolder(const std::wstring& name) const;
    // The file's bytes; empty when it is missing.
    std::string Read(const std::wstring& name) const;
    bool Exists(const std::wstring& name) const;
    void SetReadOnly(const std::wstring& name, bool readOnly) const;
    // The last-write time in local time.
    void SetModified(const std::wstring& name, const SYSTEMTIME& local) const;
    SYSTEMTIME Modified(const std::wstring& name) const;
    // Names as spelled on disk (files and folders) in the folder or one of its subfolders.
    std::set<std::wstring> Names(const std::wstring& sub = {}) const;
    // Every file below the folder, relative ("sub\\name"), sorted.
    std::vector<std::wstring> Files() const;

private:
    std::wstring path_;
};

// Removes a folder (path with a trailing backslash) and all it holds, read-only files too.
void RemoveTree(const std::wstring& folder);

}  // namespace platform::testkit
