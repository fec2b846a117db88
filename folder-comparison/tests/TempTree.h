#pragma once
// A real folder tree under the temporary folder (the test kit's), with Sondrak's file times.
#include "platform/testing/TempFolder.h"
#include "toolbox/core/FileTime.h"

#include <string>

namespace sondrak::fakes {

using toolbox::FileTime;

class TempTree : public platform::testkit::TempFolder {
public:
    const std::wstring& Root() const { return Path(); }
    using TempFolder::Path;
    // Writes a file (creating its folders) and sets its last-write time in local time.
    void Write(const std::wstring& relative, const std::string& content, const FileTime& time = {2001, 2, 3, 4, 5, 6});
    void MakeFolder(const std::wstring& relative) { AddFolder(relative); }
    std::string Read(const std::wstring& relative) const;  // "<missing>" when there is no such file
    FileTime TimeOf(const std::wstring& relative) const;
};

}  // namespace sondrak::fakes
