#include "toolbox/shell/Win32FileSystem.h"

#include "platform/files/SafeFile.h"
#include "platform/system/Drives.h"
#include "toolbox/shell/LocalTime.h"

#include <windows.h>

#include <algorithm>

namespace toolbox {
namespace {

// Largest single ReadFile/WriteFile call; bigger requests are split.
constexpr DWORD kMaxCall = 1u << 30;

std::uint64_t Size(DWORD high, DWORD low) { return (static_cast<std::uint64_t>(high) << 32) | low; }

// What the system says of the call that just failed, noted for the user's box.
bool Failed(FileSystem& fs) { return fs.NoteError(GetLastError()); }

class Win32Input : public InputFile {
public:
    Win32Input(FileSystem& fs, HANDLE file, std::uint64_t length) : fs_(fs), file_(file), length_(length) {}
    ~Win32Input() override { CloseHandle(file_); }
    std::uint64_t Length() const override { return length_; }
    std::int64_t Read(char* buffer, std::size_t size) override {
        DWORD read = 0;
        const DWORD ask = static_cast<DWORD>(std::min<std::size_t>(size, kMaxCall));
        if (!ReadFile(file_, buffer, ask, &read, nullptr)) {
            Failed(fs_);
            position_ = UINT64_MAX;
            return -1;
        }
        position_ += read;
        return read;
    }
    bool ReadAt(std::uint64_t position, char* buffer, std::size_t size) override {
        if (position != position_) {
            LARGE_INTEGER to;
            to.QuadPart = static_cast<LONGLONG>(position);
            if (!SetFilePointerEx(file_, to, nullptr, FILE_BEGIN)) return Failed(fs_);
            position_ = position;
        }
        while (size > 0) {
            const std::int64_t read = Read(buffer, size);
            if (read <= 0) {
                // A file that became shorter since its length was taken ends early.
                if (read == 0) fs_.NoteError(ERROR_HANDLE_EOF);
                position_ = UINT64_MAX;  // unknown: seek before the next read
                return false;
            }
            buffer += read;
            size -= static_cast<std::size_t>(read);
        }
        return true;
    }

private:
    FileSystem& fs_;
    HANDLE file_;
    std::uint64_t length_;
    std::uint64_t position_ = 0;
};

class Win32Output : public OutputFile {
public:
    Win32Output(FileSystem& fs, HANDLE file, bool flush) : fs_(fs), file_(file), flush_(flush) {}
    ~Win32Output() override {
        if (file_ != INVALID_HANDLE_VALUE) CloseHandle(file_);
    }
    std::size_t Write(const char* data, std::size_t size) override {
        std::size_t done = 0;
        while (done < size) {
            DWORD written = 0;
            const DWORD ask = static_cast<DWORD>(std::min<std::size_t>(size - done, kMaxCall));
            if (!WriteFile(file_, data + done, ask, &written, nullptr)) {
                Failed(fs_);
                break;
            }
            if (written == 0) {
                // A full disk may take a short write without an error.
                fs_.NoteError(ERROR_DISK_FULL);
                break;
            }
            done += written;
        }
        return done;
    }
    bool Close() override {
        if (file_ == INVALID_HANDLE_VALUE) return false;
        const bool flushed = !flush_ || FlushFileBuffers(file_) || Failed(fs_);
        const bool closed = CloseHandle(file_) || Failed(fs_);
        file_ = INVALID_HANDLE_VALUE;
        return flushed && closed;
    }

private:
    FileSystem& fs_;
    HANDLE file_;
    bool flush_;
};

std::unique_ptr<OutputFile> CreateOutput(FileSystem& fs, const std::wstring& path, DWORD disposition,
                                         bool flushOnClose) {
    HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, disposition, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        Failed(fs);
        return nullptr;
    }
    return std::make_unique<Win32Output>(fs, file, flushOnClose);
}

}  // namespace

std::optional<FileFacts> Win32FileSystem::Inspect(const std::wstring& path) {
    WIN32_FILE_ATTRIBUTE_DATA data;
    if (path.empty() || !GetFileAttributesExW(path.c_str(), GetFileExInfoStandard, &data)) return std::nullopt;
    const auto modified = LocalFileTime(data.ftLastWriteTime);
    if (!modified) return std::nullopt;
    const bool folder = (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
    return FileFacts{folder, folder ? 0 : Size(data.nFileSizeHigh, data.nFileSizeLow), *modified,
                     data.dwFileAttributes};
}

std::optional<unsigned> Win32FileSystem::Attributes(const std::wstring& path) {
    const DWORD attributes = path.empty() ? INVALID_FILE_ATTRIBUTES : GetFileAttributesW(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) return std::nullopt;
    return attributes;
}

std::optional<std::wstring> Win32FileSystem::StoredName(const std::wstring& path) {
    WIN32_FIND_DATAW found;
    // A wildcard would find some other file.
    if (path.empty() || path.find_first_of(L"*?") != std::wstring::npos) return std::nullopt;
    HANDLE search = FindFirstFileW(path.c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) return std::nullopt;
    FindClose(search);
    return std::wstring(found.cFileName);
}

bool Win32FileSystem::ListFolder(const std::wstring& folder, std::vector<FolderEntry>& entries) {
    entries.clear();
    WIN32_FIND_DATAW data;
    HANDLE find = FindFirstFileExW((folder + L"*").c_str(), FindExInfoBasic, &data, FindExSearchNameMatch, nullptr,
                                   FIND_FIRST_EX_LARGE_FETCH);
    // An empty root has not even "." and "..".
    if (find == INVALID_HANDLE_VALUE) return GetLastError() == ERROR_FILE_NOT_FOUND || Failed(*this);
    do {
        const std::wstring_view name = data.cFileName;
        if (name == L"." || name == L"..") continue;
        const bool isFolder = (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
        FolderEntry entry{data.cFileName, isFolder, data.dwFileAttributes, std::nullopt, std::nullopt};
        if (!isFolder) {
            entry.modified = LocalFileTime(data.ftLastWriteTime);
            entry.size = Size(data.nFileSizeHigh, data.nFileSizeLow);
        }
        entries.push_back(std::move(entry));
    } while (FindNextFileW(find, &data));
    const bool complete = GetLastError() == ERROR_NO_MORE_FILES || Failed(*this);
    FindClose(find);
    return complete;
}

DriveKind Win32FileSystem::KindOfDrive(const std::wstring& root) {
    auto known = kinds_.find(root);
    if (known != kinds_.end()) return known->second;
    DriveKind kind = DriveKind::Other;
    switch (platform::TypeOfDrive(root).value_or(platform::DriveType::Unknown)) {
    case platform::DriveType::Removable: kind = DriveKind::Removable; break;
    case platform::DriveType::Fixed: kind = DriveKind::Fixed; break;
    case platform::DriveType::Network: kind = DriveKind::Network; break;
    default: break;
    }
    return kinds_.emplace(root, kind).first->second;
}

std::unique_ptr<InputFile> Win32FileSystem::OpenRead(const std::wstring& path) {
    if (path.empty()) return nullptr;
    HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                              FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        Failed(*this);
        return nullptr;
    }
    // A folder does not open without backup semantics, so this is a file.
    LARGE_INTEGER size;
    if (!GetFileSizeEx(file, &size)) {
        Failed(*this);
        CloseHandle(file);
        return nullptr;
    }
    return std::make_unique<Win32Input>(*this, file, static_cast<std::uint64_t>(size.QuadPart));
}

std::unique_ptr<OutputFile> Win32FileSystem::Create(const std::wstring& path) {
    if (path.empty()) return nullptr;
    // A removable disk must have the file on it before the user takes it out.
    const bool removable =
        path.size() >= 3 && path[1] == L':' && KindOfDrive(path.substr(0, 3)) == DriveKind::Removable;
    return CreateOutput(*this, path, CREATE_ALWAYS, removable);
}

std::unique_ptr<OutputFile> Win32FileSystem::CreateNew(const std::wstring& path) {
    if (path.empty()) return nullptr;
    return CreateOutput(*this, path, CREATE_NEW, true);
}

bool Win32FileSystem::CreateFolder(const std::wstring& path) {
    return !path.empty() && (CreateDirectoryW(path.c_str(), nullptr) || Failed(*this));
}

bool Win32FileSystem::CopyToNew(const std::wstring& source, const std::wstring& target) {
    if (source.empty() || target.empty()) return false;
    if (Exists(target)) return NoteError(ERROR_FILE_EXISTS);
    // CopyFile carries the last-write time over with the contents.
    if (CopyFileW(source.c_str(), target.c_str(), TRUE)) return true;
    const DWORD error = GetLastError();
    // A partial copy must not stay; a file that had the name before is another's.
    if (error != ERROR_FILE_EXISTS && error != ERROR_ALREADY_EXISTS) {
        SetFileAttributesW(target.c_str(), FILE_ATTRIBUTE_NORMAL);
        DeleteFileW(target.c_str());
    }
    return NoteError(error);
}

bool Win32FileSystem::Rename(const std::wstring& from, const std::wstring& to) {
    return !from.empty() && !to.empty() && (MoveFileW(from.c_str(), to.c_str()) || Failed(*this));
}

bool Win32FileSystem::Replace(const std::wstring& from, const std::wstring& to) {
    // A read-only file is not overwritten (Wine's rename would, Windows refuses).
    const auto attributes = Attributes(to);
    if (attributes && (*attributes & kReadOnly)) return NoteError(ERROR_ACCESS_DENIED);
    return !from.empty() && (MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING) || Failed(*this));
}

bool Win32FileSystem::Delete(const std::wstring& path) {
    return !path.empty() && (DeleteFileW(path.c_str()) || Failed(*this));
}

bool Win32FileSystem::RemoveFolder(const std::wstring& path) {
    return !path.empty() && (RemoveDirectoryW(path.c_str()) || Failed(*this));
}

bool Win32FileSystem::SetAttributes(const std::wstring& path, unsigned attributes) {
    // Windows takes no attributes as "normal".
    return !path.empty() &&
           (SetFileAttributesW(path.c_str(), attributes ? attributes : FILE_ATTRIBUTE_NORMAL) || Failed(*this));
}

bool Win32FileSystem::WriteSafely(const std::wstring& path, const std::string& bytes) {
    return platform::WriteFileSafely(path, bytes) || Failed(*this);
}

std::optional<std::string> ReadWholeFile(const std::wstring& path) { return Win32FileSystem().ReadWhole(path); }

}  // namespace toolbox
