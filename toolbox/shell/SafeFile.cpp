#include "toolbox/shell/SafeFile.h"

#include "toolbox/core/Paths.h"
#include "toolbox/shell/Win32FileSystem.h"

#include <windows.h>

#include <algorithm>

namespace toolbox {
namespace {

bool WriteAll(const std::wstring& path, const std::string& bytes) {
    HANDLE h = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) return false;
    bool ok = true;
    for (size_t done = 0; ok && done < bytes.size();) {
        const DWORD chunk = static_cast<DWORD>(std::min<size_t>(bytes.size() - done, 1u << 20));
        DWORD written = 0;
        ok = WriteFile(h, bytes.data() + done, chunk, &written, nullptr) && written == chunk;
        done += written;
    }
    ok = ok && FlushFileBuffers(h);
    return CloseHandle(h) && ok;
}

// Why the target could not be replaced: the system answers "access denied" also when another
// program holds the target open, which a look for deleting it tells apart.
DWORD ReplaceFailure(const std::wstring& path, DWORD error) {
    if (error != ERROR_ACCESS_DENIED) return error;
    HANDLE probe = CreateFileW(path.c_str(), DELETE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                               OPEN_EXISTING, 0, nullptr);
    if (probe == INVALID_HANDLE_VALUE)
        return GetLastError() == ERROR_SHARING_VIOLATION ? ERROR_SHARING_VIOLATION : error;
    CloseHandle(probe);
    return error;
}

}  // namespace

std::optional<std::string> ReadWholeFile(const std::wstring& path) { return Win32FileSystem().ReadWhole(path); }

bool WriteFileSafely(const std::wstring& path, const std::string& bytes) {
    const DWORD attributes = GetFileAttributesW(path.c_str());
    const bool exists = attributes != INVALID_FILE_ATTRIBUTES;
    if (exists && (attributes & (FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_DIRECTORY))) {
        SetLastError(attributes & FILE_ATTRIBUTE_DIRECTORY ? ERROR_ACCESS_DENIED : ERROR_FILE_READ_ONLY);
        return false;
    }
    // What an earlier write of this target left behind goes first; the name is then ours.
    if (!Win32FileSystem().RemoveStaleTemporary(path)) return false;
    const std::wstring temp = TemporaryPathFor(path);
    const bool written = WriteAll(temp, bytes);
    if (!written || !MoveFileExW(temp.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        const DWORD error = written ? ReplaceFailure(path, GetLastError()) : GetLastError();
        DeleteFileW(temp.c_str());
        SetLastError(error);  // the cause, not the clean-up's
        return false;
    }
    if (exists) SetFileAttributesW(path.c_str(), attributes);
    return true;
}

}  // namespace toolbox
