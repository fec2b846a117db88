#include "Win32FileSystem.h"

#include "LocalTime.h"

#include <windows.h>

namespace sondrak {
namespace {

using toolbox::LocalFileTime;

bool Attributes(const std::wstring& path, WIN32_FILE_ATTRIBUTE_DATA& data) {
    return !path.empty() && GetFileAttributesExW(path.c_str(), GetFileExInfoStandard, &data);
}

class Win32Input : public InputFile {
public:
    explicit Win32Input(HANDLE file) : file_(file) {}
    ~Win32Input() override { CloseHandle(file_); }
    std::int64_t Read(char* buffer, std::size_t size) override {
        DWORD read = 0;
        if (!ReadFile(file_, buffer, static_cast<DWORD>(size), &read, nullptr)) return -1;
        return read;
    }

private:
    HANDLE file_;
};

}  // namespace

bool Win32FileSystem::ListFolder(const std::wstring& folder, std::vector<FolderEntry>& entries) {
    entries.clear();
    WIN32_FIND_DATAW data;
    HANDLE find = FindFirstFileExW((folder + L"*").c_str(), FindExInfoBasic, &data, FindExSearchNameMatch,
                                   nullptr, FIND_FIRST_EX_LARGE_FETCH);
    if (find == INVALID_HANDLE_VALUE) return false;
    do {
        const bool isFolder = (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
        FolderEntry entry{data.cFileName, isFolder, std::nullopt, std::nullopt};
        if (!isFolder) {
            entry.modified = LocalFileTime(data.ftLastWriteTime);
            entry.size = (static_cast<std::uint64_t>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
        }
        entries.push_back(std::move(entry));
    } while (FindNextFileW(find, &data));
    FindClose(find);
    return true;
}

std::optional<FileTime> Win32FileSystem::ModifiedTime(const std::wstring& path) {
    WIN32_FILE_ATTRIBUTE_DATA data;
    if (!Attributes(path, data) || (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) return std::nullopt;
    return LocalFileTime(data.ftLastWriteTime);
}

std::optional<std::uint64_t> Win32FileSystem::FileSize(const std::wstring& path) {
    WIN32_FILE_ATTRIBUTE_DATA data;
    if (!Attributes(path, data) || (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) return std::nullopt;
    return (static_cast<std::uint64_t>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
}

std::unique_ptr<InputFile> Win32FileSystem::OpenRead(const std::wstring& path) {
    if (path.empty()) return nullptr;
    HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                              OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
    if (file == INVALID_HANDLE_VALUE) return nullptr;
    return std::make_unique<Win32Input>(file);
}

bool Win32FileSystem::Exists(const std::wstring& path) {
    return !path.empty() && GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

bool Win32FileSystem::IsFolder(const std::wstring& path) {
    const DWORD attributes = path.empty() ? INVALID_FILE_ATTRIBUTES : GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool Win32FileSystem::CreateFolder(const std::wstring& path) {
    return CreateDirectoryW(path.c_str(), nullptr) != 0;
}

bool Win32FileSystem::CopyToNew(const std::wstring& source, const std::wstring& target) {
    if (source.empty() || target.empty() || Exists(target)) return false;
    // CopyFile carries the last-write time over with the contents.
    if (CopyFileW(source.c_str(), target.c_str(), TRUE)) return true;
    DeleteFileW(target.c_str());  // a partial copy must not stay
    return false;
}

bool Win32FileSystem::Replace(const std::wstring& from, const std::wstring& to) {
    // A read-only file is not overwritten (Wine's rename would, Windows refuses).
    const DWORD attributes = GetFileAttributesW(to.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY)) return false;
    return MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING) != 0;
}

bool Win32FileSystem::Delete(const std::wstring& path) {
    return !path.empty() && DeleteFileW(path.c_str()) != 0;
}

}  // namespace sondrak
