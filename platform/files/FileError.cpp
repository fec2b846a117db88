#include "platform/files/FileError.h"

#include "platform/texts/Texts.h"

#include <windows.h>

namespace platform {
namespace {

bool IsFolder(const std::wstring& path) {
    const DWORD attributes = path.empty() ? INVALID_FILE_ATTRIBUTES : GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool IsReadOnlyFile(const std::wstring& path) {
    const DWORD attributes = path.empty() ? INVALID_FILE_ATTRIBUTES : GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY) &&
           !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

}  // namespace

bool IsHeldOpen(const std::wstring& path) {
    if (path.empty()) return false;
    HANDLE file = CreateFileW(path.c_str(), DELETE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                              OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (file != INVALID_HANDLE_VALUE) {
        CloseHandle(file);
        return false;
    }
    return GetLastError() == ERROR_SHARING_VIOLATION;
}

std::wstring SystemErrorText(unsigned long code) {
    wchar_t* text = nullptr;
    FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
                   code, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    std::wstring description = text ? text : L"";
    if (text) LocalFree(text);
    while (!description.empty() &&
           (description.back() == L'\n' || description.back() == L'\r' || description.back() == L' '))
        description.pop_back();
    return description;
}

std::wstring DescribeFileError(unsigned long code, const std::wstring& path) {
    switch (code) {
    case 0: return kCauseUnknown;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL: return kCauseDiskFull;
    case ERROR_WRITE_PROTECT: return kCauseDiskWriteProtected;
    case ERROR_FILE_READ_ONLY: return kCauseFileReadOnly;
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION: return kCauseFileHeld;
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_DRIVE: return kCauseNoFolder;
    case ERROR_FILE_NOT_FOUND: return kCauseNoFile;
    case ERROR_ACCESS_DENIED:
        if (IsReadOnlyFile(path)) return kCauseFileReadOnly;
        // A folder does not open as a file.
        if (IsFolder(path)) return kCauseFolder;
        if (IsHeldOpen(path)) return kCauseFileHeld;
        return kCauseAccessDenied;
    default: {
        const std::wstring text = SystemErrorText(code);
        return text.empty() ? ErrorNumberText(code) : text;
    }
    }
}

}  // namespace platform
