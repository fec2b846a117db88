#include "folder-comparison/core/SafeCopy.h"

namespace sondrak {
namespace {

// The part of a path that names the drive or share and is never created.
std::size_t RootLength(const std::wstring& path) {
    if (path.size() >= 3 && path[1] == L':' && path[2] == L'\\') return 3;
    if (path.rfind(L"\\\\", 0) == 0) {
        const std::size_t server = path.find(L'\\', 2);
        if (server == std::wstring::npos) return path.size();
        const std::size_t share = path.find(L'\\', server + 1);
        return share == std::wstring::npos ? path.size() : share + 1;
    }
    return 0;
}

}  // namespace

bool IsFullPath(const std::wstring& path) {
    const std::size_t root = RootLength(path);
    return root > 0 && root < path.size();
}

int PreparePath(FileSystem& fs, const std::wstring& path) {
    int number = 0;
    for (std::size_t slash = path.find(L'\\', RootLength(path)); slash != std::wstring::npos;
         slash = path.find(L'\\', slash + 1)) {
        ++number;
        const std::wstring folder = path.substr(0, slash);
        if (!fs.Exists(folder) && !fs.CreateFolder(folder)) return number;
    }
    return 0;
}

bool SafeCopy(FileSystem& fs, const std::wstring& source, const std::wstring& target) {
    if (!IsFullPath(source) || !IsFullPath(target)) return false;
    PreparePath(fs, target);
    return fs.CopySafely(source, target);
}

}  // namespace sondrak
