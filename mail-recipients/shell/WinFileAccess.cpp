#include "WinFileAccess.h"

#include "SafeFile.h"

#include <windows.h>

namespace brevix {

ReadState WinFileAccess::Read(const std::wstring& path, std::string& bytes) {
    bytes.clear();
    HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        const DWORD error = GetLastError();
        return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND ? ReadState::Missing : ReadState::Broken;
    }
    ReadState state = ReadState::Whole;
    char buffer[65536];
    for (;;) {
        DWORD got = 0;
        if (!ReadFile(file, buffer, sizeof buffer, &got, nullptr)) {
            state = ReadState::Broken;
            break;
        }
        if (got == 0) break;
        bytes.append(buffer, got);
    }
    CloseHandle(file);
    return state;
}

bool WinFileAccess::Replace(const std::wstring& path, const std::string& bytes) {
    return toolbox::WriteFileSafely(path, bytes);
}

bool WinFileAccess::Copy(const std::wstring& from, const std::wstring& to) {
    return CopyFileW(from.c_str(), to.c_str(), FALSE) != 0;
}

}  // namespace brevix
