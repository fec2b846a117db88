#include "platform/testing/FileFaults.h"

#include "platform/testing/FullDisk.h"

#include <stdexcept>

namespace platform::testkit {

HeldFile::HeldFile(const std::wstring& path)
    : handle_(CreateFileW(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr)) {
    if (handle_ == INVALID_HANDLE_VALUE) throw std::runtime_error("HeldFile: the file cannot be opened");
}

void HeldFile::Release() {
    if (handle_ != INVALID_HANDLE_VALUE) CloseHandle(handle_);
    handle_ = INVALID_HANDLE_VALUE;
}

ReadOnlyFile::ReadOnlyFile(std::wstring path) : path_(std::move(path)) {
    if (!SetFileAttributesW(path_.c_str(), FILE_ATTRIBUTE_READONLY))
        throw std::runtime_error("ReadOnlyFile: the file cannot be made read-only");
}

ReadOnlyFile::~ReadOnlyFile() { SetFileAttributesW(path_.c_str(), FILE_ATTRIBUTE_NORMAL); }

const char* Name(WriteFault fault) {
    switch (fault) {
    case WriteFault::HeldOpen: return "held open";
    case WriteFault::ReadOnly: return "read-only";
    case WriteFault::DiskFull: return "disk full";
    }
    return "";
}

std::wstring CauseOf(WriteFault fault) {
    switch (fault) {
    case WriteFault::HeldOpen: return L"Die Datei wird von einem anderen Programm benutzt.";
    case WriteFault::ReadOnly: return L"Die Datei ist schreibgesch\u00FCtzt.";
    case WriteFault::DiskFull: return L"Der Datentr\u00E4ger ist voll.";
    }
    return L"";
}

std::shared_ptr<void> Cause(WriteFault fault, const std::wstring& path) {
    switch (fault) {
    case WriteFault::HeldOpen: return std::make_shared<HeldFile>(path);
    case WriteFault::ReadOnly: return std::make_shared<ReadOnlyFile>(path);
    case WriteFault::DiskFull: return std::make_shared<FullDisk>(0);
    }
    return nullptr;
}

const char* Name(ReadFault fault) {
    switch (fault) {
    case ReadFault::HeldOpen: return "held open";
    case ReadFault::Folder: return "a folder of that name";
    }
    return "";
}

std::wstring CauseOf(ReadFault fault) {
    switch (fault) {
    case ReadFault::HeldOpen: return CauseOf(WriteFault::HeldOpen);
    case ReadFault::Folder: return L"Unter diesem Namen gibt es einen Ordner.";
    }
    return L"";
}

UnreadableFile::UnreadableFile(ReadFault fault, std::wstring path, const std::string& bytes)
    : fault_(fault), path_(std::move(path)), bytes_(bytes) {
    if (fault_ == ReadFault::Folder) {
        if (!CreateDirectoryW(path_.c_str(), nullptr)) throw std::runtime_error("UnreadableFile: no folder");
        return;
    }
    HANDLE file = CreateFileW(path_.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    DWORD written = 0;
    const bool whole = file != INVALID_HANDLE_VALUE &&
                       WriteFile(file, bytes_.data(), static_cast<DWORD>(bytes_.size()), &written, nullptr) &&
                       written == bytes_.size();
    if (file != INVALID_HANDLE_VALUE) CloseHandle(file);
    if (!whole) throw std::runtime_error("UnreadableFile: the file cannot be written");
    held_ = std::make_unique<HeldFile>(path_);
}

UnreadableFile::~UnreadableFile() {
    held_.reset();
    if (!RemoveDirectoryW(path_.c_str())) {
        SetFileAttributesW(path_.c_str(), FILE_ATTRIBUTE_NORMAL);
        DeleteFileW(path_.c_str());
    }
}

bool UnreadableFile::Untouched() {
    Release();
    const DWORD attributes = GetFileAttributesW(path_.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) return false;
    if (fault_ == ReadFault::Folder) {
        WIN32_FIND_DATAW found;
        HANDLE search = FindFirstFileW((path_ + L"\\*").c_str(), &found);
        int entries = 0;
        if (search != INVALID_HANDLE_VALUE) {
            do ++entries;  // "." and ".."
            while (FindNextFileW(search, &found));
            FindClose(search);
        }
        return (attributes & FILE_ATTRIBUTE_DIRECTORY) && entries <= 2;
    }
    if (attributes & FILE_ATTRIBUTE_DIRECTORY) return false;
    HANDLE file = CreateFileW(path_.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                              0, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    std::string content(bytes_.size() + 1, '\0');
    DWORD read = 0;
    const bool ok = ReadFile(file, content.data(), static_cast<DWORD>(content.size()), &read, nullptr);
    CloseHandle(file);
    content.resize(read);
    return ok && content == bytes_;
}

}  // namespace platform::testkit
