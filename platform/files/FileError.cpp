#include "platform/files/FileError.h"

#include <windows.h>

namespace platform {

std::wstring DescribeFileError(unsigned long code) {
    switch (code) {
    case ERROR_SUCCESS: return {};
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL: return L"Der Datentr\u00E4ger ist voll.";
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION: return L"Die Datei wird von einem anderen Programm benutzt.";
    case ERROR_WRITE_PROTECT:
    case ERROR_FILE_READ_ONLY: return L"Die Datei ist schreibgesch\u00FCtzt.";
    case ERROR_ACCESS_DENIED: return L"Zugriff verweigert.";
    default: break;
    }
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

}  // namespace platform
