#include "Win32Files.h"

#include <windows.h>

#include <algorithm>

namespace trenzo {
namespace {

// Largest single ReadFile/WriteFile call; bigger requests are split.
constexpr DWORD kMaxCall = 1u << 30;

class Win32Source : public SourceFile {
public:
    Win32Source(HANDLE file, std::uint64_t length) : file_(file), length_(length) {}
    ~Win32Source() override { CloseHandle(file_); }
    std::uint64_t Length() const override { return length_; }
    bool ReadAt(std::uint64_t position, char* buffer, std::size_t size) override {
        if (position != position_) {
            LARGE_INTEGER to;
            to.QuadPart = static_cast<LONGLONG>(position);
            if (!SetFilePointerEx(file_, to, nullptr, FILE_BEGIN)) return false;
            position_ = position;
        }
        while (size > 0) {
            DWORD read = 0;
            const DWORD ask = static_cast<DWORD>(std::min<std::size_t>(size, kMaxCall));
            if (!ReadFile(file_, buffer, ask, &read, nullptr) || read == 0) {
                position_ = UINT64_MAX;  // unknown: seek before the next read
                return false;
            }
            buffer += read;
            size -= read;
            position_ += read;
        }
        return true;
    }

private:
    HANDLE file_;
    std::uint64_t length_;
    std::uint64_t position_ = 0;
};

class Win32Target : public TargetFile {
public:
    Win32Target(HANDLE file, bool flush) : file_(file), flush_(flush) {}
    ~Win32Target() override {
        if (file_ != INVALID_HANDLE_VALUE) CloseHandle(file_);
    }
    std::size_t Write(const char* data, std::size_t size) override {
        std::size_t done = 0;
        while (done < size) {
            DWORD written = 0;
            const DWORD ask = static_cast<DWORD>(std::min<std::size_t>(size - done, kMaxCall));
            if (!WriteFile(file_, data + done, ask, &written, nullptr) || written == 0) break;
            done += written;
        }
        return done;
    }
    bool Close() override {
        if (file_ == INVALID_HANDLE_VALUE) return false;
        const bool flushed = !flush_ || FlushFileBuffers(file_);
        const bool closed = CloseHandle(file_);
        file_ = INVALID_HANDLE_VALUE;
        return flushed && closed;
    }

private:
    HANDLE file_;
    bool flush_;
};

DWORD Attributes(const std::wstring& path) { return GetFileAttributesW(path.c_str()); }

}  // namespace

std::unique_ptr<SourceFile> OpenWin32Source(const std::wstring& path) {
    HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                              FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
    if (file == INVALID_HANDLE_VALUE) return nullptr;
    // A folder does not open without backup semantics, so this is a file.
    LARGE_INTEGER size;
    if (!GetFileSizeEx(file, &size)) {
        CloseHandle(file);
        return nullptr;
    }
    return std::make_unique<Win32Source>(file, static_cast<std::uint64_t>(size.QuadPart));
}

std::unique_ptr<TargetFile> CreateWin32Target(const std::wstring& path, bool flushOnClose) {
    HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return nullptr;
    return std::make_unique<Win32Target>(file, flushOnClose);
}

std::optional<std::string> ReadWin32File(const std::wstring& path) {
    auto source = OpenWin32Source(path);
    if (!source || source->Length() > (1u << 30)) return std::nullopt;
    std::string bytes(static_cast<std::size_t>(source->Length()), '\0');
    if (!bytes.empty() && !source->ReadAt(0, bytes.data(), bytes.size())) return std::nullopt;
    return bytes;
}

std::unique_ptr<SourceFile> Win32SplitterFiles::OpenSource(const std::wstring& path) { return OpenWin32Source(path); }

std::unique_ptr<TargetFile> Win32SplitterFiles::Create(const std::wstring& path) {
    const std::wstring root = path.substr(0, 3);
    // The kind of a drive does not change with its disk; asking Wine costs a volume query.
    auto known = kinds_.find(root);
    if (known == kinds_.end()) known = kinds_.emplace(root, KindOfDrive(root)).first;
    return CreateWin32Target(path, known->second == DriveKind::Removable);
}

std::optional<std::string> Win32SplitterFiles::ReadWholeFile(const std::wstring& path) { return ReadWin32File(path); }

std::optional<std::wstring> Win32SplitterFiles::StoredName(const std::wstring& path) {
    WIN32_FIND_DATAW found;
    HANDLE search = FindFirstFileW(path.c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) return std::nullopt;
    FindClose(search);
    return std::wstring(found.cFileName);
}

bool Win32SplitterFiles::Exists(const std::wstring& path) { return Attributes(path) != INVALID_FILE_ATTRIBUTES; }

std::optional<FileStamp> Win32SplitterFiles::Stamp(const std::wstring& path) {
    WIN32_FILE_ATTRIBUTE_DATA data;
    if (!GetFileAttributesExW(path.c_str(), GetFileExInfoStandard, &data)) return std::nullopt;
    return FileStamp{std::uint64_t{data.nFileSizeHigh} << 32 | data.nFileSizeLow,
                     std::uint64_t{data.ftLastWriteTime.dwHighDateTime} << 32 | data.ftLastWriteTime.dwLowDateTime};
}

bool Win32SplitterFiles::Delete(const std::wstring& path) {
    SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
    return DeleteFileW(path.c_str()) != 0;
}

bool Win32SplitterFiles::ListFiles(const std::wstring& root, std::vector<std::wstring>& names) {
    WIN32_FIND_DATAW found;
    HANDLE search = FindFirstFileW((root + L"*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) return GetLastError() == ERROR_FILE_NOT_FOUND;
    do {
        if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) names.push_back(found.cFileName);
    } while (FindNextFileW(search, &found));
    const bool complete = GetLastError() == ERROR_NO_MORE_FILES;
    FindClose(search);
    return complete;
}

DriveKind Win32SplitterFiles::KindOfDrive(const std::wstring& root) {
    switch (GetDriveTypeW(root.c_str())) {
        case DRIVE_REMOVABLE: return DriveKind::Removable;
        case DRIVE_FIXED: return DriveKind::Fixed;
        case DRIVE_REMOTE: return DriveKind::Network;
        default: return DriveKind::Other;
    }
}

std::unique_ptr<SourceFile> Win32RestoreFiles::OpenSource(const std::wstring& path) { return OpenWin32Source(path); }

bool Win32RestoreFiles::FolderExists(const std::wstring& folder) {
    const DWORD attributes = Attributes(folder);
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool Win32RestoreFiles::Exists(const std::wstring& path) { return Attributes(path) != INVALID_FILE_ATTRIBUTES; }

std::unique_ptr<TargetFile> Win32RestoreFiles::CreateTemporary(const std::wstring& folder, std::wstring& path) {
    wchar_t name[MAX_PATH + 1];
    // Reserves a fresh name in the folder by creating the file.
    if (!GetTempFileNameW(folder.c_str(), L"ZLK", 0, name)) return nullptr;
    path = name;
    auto target = CreateWin32Target(path, false);
    if (!target) DeleteFileW(name);
    return target;
}

bool Win32RestoreFiles::Rename(const std::wstring& from, const std::wstring& to, bool replace) {
    return MoveFileExW(from.c_str(), to.c_str(), replace ? MOVEFILE_REPLACE_EXISTING : 0) != 0;
}

bool Win32RestoreFiles::Delete(const std::wstring& path) { return DeleteFileW(path.c_str()) != 0; }

}  // namespace trenzo
