#pragma once
// The program's drives in memory for the core's tests: every drive letter names a drive, and all
// their files lie in one MemoryFileSystem; Windows lives in C:\WINDOWS.
#include "toolbox/core/FileCause.h"
#include "msdos-sys-options/core/Places.h"
#include "toolbox/testing/MemoryFileSystem.h"

#include <algorithm>
#include <memory>
#include <string>

namespace vortel::testing {

inline constexpr unsigned kRhs = toolbox::kReadOnly | toolbox::kHidden | toolbox::kSystem;

template <class Files = toolbox::testing::MemoryFileSystem>
Places MemoryPlaces(const std::shared_ptr<Files>& files, std::wstring windowsFolder = L"C:\\WINDOWS") {
    return {DriveRoot, std::move(windowsFolder), files};
}

// Names the error and the file, so a test sees which cause reached the message; the unique part
// of a temporary file's name shows as "*".
class NamedCause : public toolbox::FileCause {
public:
    std::wstring Cause(unsigned long error, const std::wstring& path) override {
        std::wstring shown = path;
        const std::size_t unique = shown.size() - std::min<std::size_t>(shown.size(), 12);
        if (shown.ends_with(L".neu") && unique > 0 && shown[unique - 1] == L'.') shown.replace(unique, 8, L"*");
        return L"<" + std::to_wstring(error) + L" " + shown + L">";
    }
};

}  // namespace vortel::testing
