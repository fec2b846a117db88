#include "FileStore.h"

#include <filesystem>
#include <fstream>
#include <iterator>

namespace wendal {
namespace fs = std::filesystem;

std::wstring FolderFileStore::Path(const std::wstring& name) const {
    return folder_.empty() ? name : (fs::path(folder_) / name).wstring();
}

bool FolderFileStore::Exists(const std::wstring& name) {
    std::error_code ec;
    return fs::is_regular_file(fs::path(Path(name)), ec);
}

std::optional<std::string> FolderFileStore::Read(const std::wstring& name) {
    std::ifstream in(fs::path(Path(name)), std::ios::binary);
    if (!in) return std::nullopt;
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return std::nullopt;
    return bytes;
}

bool FolderFileStore::Write(const std::wstring& name, const std::string& bytes) {
    std::ofstream out(fs::path(Path(name)), std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    return !out.fail();
}

bool FolderFileStore::Remove(const std::wstring& name) {
    std::error_code ec;
    return fs::remove(fs::path(Path(name)), ec) && !ec;
}

bool FolderFileStore::Rename(const std::wstring& from, const std::wstring& to) {
    std::error_code ec;
    fs::rename(fs::path(Path(from)), fs::path(Path(to)), ec);
    return !ec;
}

bool FolderFileStore::MakeWritable(const std::wstring& name) {
    std::error_code ec;
    fs::permissions(fs::path(Path(name)), fs::perms::owner_write, fs::perm_options::add, ec);
    return !ec;
}

}  // namespace wendal
