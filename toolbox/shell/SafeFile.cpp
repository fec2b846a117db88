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
        ok = WriteFile(h, bytes.data() + done, chunk, &written, nullptr);
        // A full disk may take a short write without an error.
        if (ok && written != chunk) {
            SetLastError(ERROR_DISK_FULL);
            ok = false;
        }
        done += written;
    }
    ok = ok && FlushFileBuffers(h);
    const DWORD error = GetLastError();
    const bool closed = CloseHandle(h);
    if (!ok) SetLastError(error);
    return closed && ok;
}

}  // namespace

std::optional<std::string> ReadWholeFile(const std::wstring& path) { return Win32FileSystem().ReadWhole(path); }

bool WriteFileSafely(const std::wstring& path, const std::string& bytes) {
    const DWORD attributes = GetFileAttributesW(path.c_str());
    const bool exists = attributes != INVALID_FILE_ATTRIBUTES;
    if (exists && (attributes & (FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_DIRECTORY))) {
        SetLastError(ERROR_ACCESS_DENIED);
        return false;
    }
    // What an earlier write of this target left behind goes first; the name is then ours.
    if (!Win32FileSystem().RemoveStaleTemporary(path)) return false;
    const std::wstring temp = TemporaryPathFor(path);
    if (!WriteAll(temp, bytes) ||
        !MoveFileExW(temp.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        // The caller reads why the write failed, not why a clean-up did.
        const DWORD error = GetLastError();
        DeleteFileW(temp.c_str());
        SetLastError(error);
        return false;
    }
    if (exists) SetFileAttributesW(path.c_str(), attributes);
    return true;
}

}  // namespace toolbox
