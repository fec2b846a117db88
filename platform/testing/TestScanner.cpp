#include "platform/testing/TestScanner.h"

#include <windows.h>

#include <fstream>
#include <iterator>

namespace platform::testkit {

namespace {
std::wstring Env(const wchar_t* name) {
    wchar_t buffer[256];
    const DWORD length = GetEnvironmentVariableW(name, buffer, 256);
    return length > 0 && length < 256 ? std::wstring(buffer, length) : std::wstring();
}

std::wstring WindowsPath(const char* unixPath) {
    std::wstring path = L"Z:";
    for (const char* c = unixPath; *c; ++c) path += *c == '/' ? L'\\' : static_cast<wchar_t>(*c);
    return path;
}

std::string Contents(const std::wstring& path) {
    std::ifstream in(path.c_str(), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}
}  // namespace

void InstallTestScanner() {
    const std::wstring built = WindowsPath(PANDREL_TEST_SCANNER_DS);
    wchar_t windows[MAX_PATH];
    GetWindowsDirectoryW(windows, MAX_PATH);
    const std::wstring folder = std::wstring(windows) + L"\\twain_64";
    const std::wstring target = folder + L"\\sane.ds";
    CreateDirectoryW(folder.c_str(), nullptr);
    // Another test program may have the same file loaded: copy only when it differs.
    if (Contents(built) != Contents(target)) CopyFileW(built.c_str(), target.c_str(), FALSE);
    HKEY key;
    if (RegCreateKeyExW(HKEY_CURRENT_USER, L"Software\\Wine\\DllOverrides", 0, nullptr, 0, KEY_SET_VALUE, nullptr, &key,
                        nullptr) == ERROR_SUCCESS) {
        const wchar_t native[] = L"native";
        RegSetValueExW(key, L"sane.ds", 0, REG_SZ, reinterpret_cast<const BYTE*>(native), sizeof native);
        RegCloseKey(key);
    }
    SetScannerMode(L"");
    SetScannerSettingsAnswer(L"ok");
}

void SetScannerPages(const std::vector<std::wstring>& files) {
    std::wstring list;
    for (const auto& file : files) list += (list.empty() ? L"" : L"|") + file;
    SetEnvironmentVariableW(L"PANDREL_TEST_SCANNER_PAGES", list.c_str());
    SetEnvironmentVariableW(L"PANDREL_TEST_SCANNER_NEXT", L"0");
}

void SetScannerMode(const std::wstring& mode) {
    SetEnvironmentVariableW(L"PANDREL_TEST_SCANNER_MODE", mode.empty() ? nullptr : mode.c_str());
}

void SetScannerSettingsAnswer(const std::wstring& answer) {
    SetEnvironmentVariableW(L"PANDREL_TEST_SCANNER_SETTINGS", answer.c_str());
}

bool ScannerSetupShown() { return Env(L"PANDREL_TEST_SCANNER_SETUP") == L"1"; }
int ScansStarted() { return _wtoi(Env(L"PANDREL_TEST_SCANNER_SCANS").c_str()); }

}  // namespace platform::testkit
