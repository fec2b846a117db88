#include "msdos-sys-options/tests/Immutable.h"

#include "platform/testing/TestSupport.h"

#include <windows.h>

#include <cstring>

namespace vortel::testing {

namespace {

std::wstring UnixPath(const std::wstring& path) {
    using ToUnix = char*(CDECL*)(const wchar_t*);
    auto toUnix = reinterpret_cast<ToUnix>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"kernel32"), "wine_get_unix_file_name")));
    char* unix = toUnix ? toUnix(path.c_str()) : nullptr;
    std::wstring result = unix ? std::wstring(unix, unix + std::strlen(unix)) : L"";
    if (unix) HeapFree(GetProcessHeap(), 0, unix);
    if (!result.empty() && result.back() == L'/') result.pop_back();
    return result;
}

}  // namespace

Immutable::Immutable(const std::wstring& path) : path_(path), unixPath_(UnixPath(path)) {
    locked_ = Chattr(L"+i", false);
}

Immutable::~Immutable() {
    if (!unixPath_.empty()) Chattr(L"-i", true);
}

// Wine starts the Linux program but neither waits for it nor reports its exit code: the
// effect tells when it has worked.
bool Immutable::Chattr(const wchar_t* flag, bool writableAfter) const {
    if (unixPath_.empty()) return false;
    std::wstring command = L"chattr " + std::wstring(flag) + L" \"" + unixPath_ + L"\"";
    STARTUPINFOW si{};
    si.cb = sizeof si;
    PROCESS_INFORMATION pi{};
    if (!CreateProcessW(L"Z:\\usr\\bin\\chattr", command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si,
                        &pi))
        return false;
    CloseHandle(pi.hProcess);
    CloseHandle(pi.hThread);
    return platform::testkit::PumpUntil([&] { return Writable() == writableAfter; }, std::chrono::seconds(5));
}

// A folder is writable when a new file can be made in it (a probe left behind when the lock
// came between its creation and its deletion goes first).
bool Immutable::Writable() const {
    if (IsFolder()) DeleteFileW(Probe().c_str());
    HANDLE h = CreateFileW(Probe().c_str(), GENERIC_WRITE, 0, nullptr, IsFolder() ? CREATE_NEW : OPEN_EXISTING,
                           FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) return false;
    CloseHandle(h);
    if (IsFolder()) DeleteFileW(Probe().c_str());
    return true;
}

}  // namespace vortel::testing
