#include "platform/files/SafeFile.h"

#include "platform/files/FileError.h"
#include "platform/files/TemporaryName.h"

#include <windows.h>

#include <algorithm>

namespace platform {
namespace {

// A new file beside the target under a temporary name of its own; never one that was there.
HANDLE CreateTemporary(const std::wstring& target, std::wstring& path) {
    HANDLE h = INVALID_HANDLE_VALUE;
    MakeUnderFreshName(
        target, path,
        [&h](const std::wstring& name) {
            h = CreateFileW(name.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
            return h != INVALID_HANDLE_VALUE;
        },
        [](const std::wstring& name) {
            const DWORD error = GetLastError();
            const bool taken =
                error == ERROR_FILE_EXISTS || GetFileAttributesW(name.c_str()) != INVALID_FILE_ATTRIBUTES;
            SetLastError(error);
            return taken;
        });
    return h;
}

// Every byte to the open file and on to the disk; false with the system's error when not.
bool WriteAll(HANDLE h, const std::string& bytes) {
    for (size_t done = 0; done < bytes.size();) {
        const DWORD chunk = static_cast<DWORD>(std::min<size_t>(bytes.size() - done, 1u << 20));
        DWORD written = 0;
        if (!WriteFile(h, bytes.data() + done, chunk, &written, nullptr)) return false;
        // A full disk may take a short write without an error.
        if (written != chunk) {
            SetLastError(ERROR_DISK_FULL);
            return false;
        }
        done += written;
    }
    return FlushFileBuffers(h);
}

// Why the target could not be replaced: the system answers "access denied" also when another
// program holds the target open, which a look for deleting it tells apart.
DWORD ReplaceFailure(const std::wstring& path, DWORD error) {
    return error == ERROR_ACCESS_DENIED && IsHeldOpen(path) ? ERROR_SHARING_VIOLATION : error;
}

}  // namespace

bool WriteFileSafely(const std::wstring& path, const std::string& bytes) {
    const DWORD attributes = GetFileAttributesW(path.c_str());
    const bool exists = attributes != INVALID_FILE_ATTRIBUTES;
    if (exists && (attributes & (FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_DIRECTORY))) {
        SetLastError(attributes & FILE_ATTRIBUTE_DIRECTORY ? ERROR_ACCESS_DENIED : ERROR_FILE_READ_ONLY);
        return false;
    }
    std::wstring temp;
    HANDLE h = CreateTemporary(path, temp);
    if (h == INVALID_HANDLE_VALUE) return false;
    bool ok = WriteAll(h, bytes);
    DWORD error = ok ? 0 : GetLastError();
    if (!CloseHandle(h) && ok) {
        ok = false;
        error = GetLastError();
    }
    if (ok && !MoveFileExW(temp.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        ok = false;
        error = ReplaceFailure(path, GetLastError());
    }
    if (!ok) {
        // Ours alone goes; the caller reads why the write failed, not why a clean-up did.
        DeleteFileW(temp.c_str());
        SetLastError(error ? error : ERROR_WRITE_FAULT);
        return false;
    }
    if (exists) SetFileAttributesW(path.c_str(), attributes);
    return true;
}

}  // namespace platform
