#pragma once
// A real folder tree under the temporary folder, removed again at the end of the test.
#include "FileSystem.h"

#include <string>

namespace sondrak::fakes {

class TempTree {
public:
    TempTree();
    ~TempTree();
    TempTree(const TempTree&) = delete;
    TempTree& operator=(const TempTree&) = delete;

    // The tree's folder with a trailing backslash.
    const std::wstring& Root() const { return root_; }
    std::wstring Path(const std::wstring& relative) const { return root_ + relative; }
    // Writes a file (creating its folders) and sets its last-write time in local time.
    void Write(const std::wstring& relative, const std::string& content, const FileTime& time = {2001, 2, 3, 4, 5, 6});
    void MakeFolder(const std::wstring& relative);
    std::string Read(const std::wstring& relative) const;  // "<missing>" when there is no such file
    FileTime TimeOf(const std::wstring& relative) const;
    bool Exists(const std::wstring& relative) const;
    void SetReadOnly(const std::wstring& relative, bool readOnly);
    // Every file below the root, relative, sorted.
    std::vector<std::wstring> Files() const;

private:
    std::wstring root_;
};

}  // namespace sondrak::fakes
