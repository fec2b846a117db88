#include "msdos-sys-options/core/Places.h"

#include "toolbox/core/TextCase.h"

namespace vortel {

std::wstring Places::Physical(const std::wstring& path) const {
    if (path.size() < 3 || path[1] != L':' || path[2] != L'\\') return path;
    const std::wstring root = driveRoot(toolbox::UpperChar(path[0]));
    return root.empty() ? std::wstring{} : root + path.substr(3);
}

std::wstring Places::Logical(const std::wstring& physical, wchar_t drive) const {
    for (const wchar_t letter : {drive, L'C'}) {
        const std::wstring root = driveRoot(letter);
        if (!root.empty() && physical.size() >= root.size() &&
            toolbox::FoldCase(physical.substr(0, root.size())) == toolbox::FoldCase(root))
            return std::wstring(1, letter) + L":\\" + physical.substr(root.size());
    }
    return physical;
}

bool Places::HasFile(const std::wstring& path, bool hiddenAndSystemToo) const {
    const std::wstring file = Physical(path);
    const auto attributes = file.empty() ? std::nullopt : files->Attributes(file);
    if (!attributes || (*attributes & toolbox::kFolderAttribute)) return false;
    return hiddenAndSystemToo || !(*attributes & (toolbox::kHidden | toolbox::kSystem));
}

std::wstring DriveRoot(wchar_t drive) {
    if (drive < L'A' || drive > L'Z') return {};
    return std::wstring(1, drive) + L":\\";
}

}  // namespace vortel
