#include "msdos-sys-options/tests/TestDrives.h"

#include "toolbox/shell/Win32FileSystem.h"

#include <filesystem>
#include <fstream>
#include <iterator>

namespace vortel::testing {

namespace {

void MakeFolders(const std::wstring& file) {
    for (size_t slash = file.find(L'\\', 3); slash != std::wstring::npos; slash = file.find(L'\\', slash + 1))
        CreateDirectoryW(file.substr(0, slash).c_str(), nullptr);
}

}  // namespace

TestDrives::TestDrives() {
    root_.AddFolder(L"C");
    root_.AddFolder(L"C\\WINDOWS");
}

TestDrives::~TestDrives() = default;

Places TestDrives::Drives() const {
    const std::wstring root = root_.Path();
    return {[root](wchar_t drive) {
                const std::wstring folder = root + drive;
                const DWORD a = GetFileAttributesW(folder.c_str());
                return a != INVALID_FILE_ATTRIBUTES && (a & FILE_ATTRIBUTE_DIRECTORY) ? folder + L"\\" : std::wstring{};
            },
            L"C:\\WINDOWS", std::make_shared<toolbox::Win32FileSystem>()};
}

std::wstring TestDrives::Physical(const std::wstring& path) const { return root_.Path() + path[0] + path.substr(2); }

void TestDrives::Write(const std::wstring& path, const std::string& bytes, DWORD attributes) {
    const std::wstring file = Physical(path);
    MakeFolders(file);
    SetFileAttributesW(file.c_str(), FILE_ATTRIBUTE_NORMAL);
    std::ofstream(std::filesystem::path(file), std::ios::binary) << bytes;
    SetFileAttributesW(file.c_str(), attributes);
}

std::string TestDrives::Read(const std::wstring& path) const {
    std::ifstream in(std::filesystem::path(Physical(path)), std::ios::binary);
    if (!in) return "<missing>";
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

DWORD TestDrives::Attributes(const std::wstring& path) const {
    return GetFileAttributesW(Physical(path).c_str()) & ~static_cast<DWORD>(FILE_ATTRIBUTE_ARCHIVE);
}

bool TestDrives::Exists(const std::wstring& path) const {
    return GetFileAttributesW(Physical(path).c_str()) != INVALID_FILE_ATTRIBUTES;
}

std::map<std::wstring, std::pair<std::string, DWORD>> TestDrives::Files() const {
    std::map<std::wstring, std::pair<std::string, DWORD>> files;
    for (const std::wstring& file : root_.Files()) {
        const std::wstring path = file.substr(0, 1) + L":" + file.substr(1);
        files[file] = {Read(path), Attributes(path)};
    }
    return files;
}

}  // namespace vortel::testing
