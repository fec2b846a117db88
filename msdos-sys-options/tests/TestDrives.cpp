#include "TestDrives.h"

#include <filesystem>
#include <fstream>
#include <iterator>

namespace vortel::testing {

namespace {

void RemoveTree(const std::wstring& folder) {
    WIN32_FIND_DATAW found;
    HANDLE find = FindFirstFileW((folder + L"*").c_str(), &found);
    if (find != INVALID_HANDLE_VALUE) {
        do {
            const std::wstring name = found.cFileName;
            if (name == L"." || name == L"..") continue;
            const std::wstring path = folder + name;
            SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
            if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
                RemoveTree(path + L"\\");
            else
                DeleteFileW(path.c_str());
        } while (FindNextFileW(find, &found));
        FindClose(find);
    }
    RemoveDirectoryW(folder.c_str());
}

void MakeFolders(const std::wstring& file) {
    for (size_t slash = file.find(L'\\', 3); slash != std::wstring::npos; slash = file.find(L'\\', slash + 1))
        CreateDirectoryW(file.substr(0, slash).c_str(), nullptr);
}

}  // namespace

TestDrives::TestDrives() {
    wchar_t temp[MAX_PATH];
    GetTempPathW(MAX_PATH, temp);
    wchar_t unique[MAX_PATH];
    GetTempFileNameW(temp, L"vtl", 0, unique);
    DeleteFileW(unique);
    root_ = std::wstring(unique) + L"\\";
    CreateDirectoryW(root_.c_str(), nullptr);
    CreateDirectoryW((root_ + L"C").c_str(), nullptr);
    CreateDirectoryW((root_ + L"C\\WINDOWS").c_str(), nullptr);
}

TestDrives::~TestDrives() { RemoveTree(root_); }

Places TestDrives::Drives() const {
    const std::wstring root = root_;
    return {[root](wchar_t drive) {
                const std::wstring folder = root + drive;
                const DWORD a = GetFileAttributesW(folder.c_str());
                return a != INVALID_FILE_ATTRIBUTES && (a & FILE_ATTRIBUTE_DIRECTORY) ? folder + L"\\" : std::wstring{};
            },
            L"C:\\WINDOWS"};
}

std::wstring TestDrives::Physical(const std::wstring& path) const { return root_ + path[0] + path.substr(2); }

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

}  // namespace vortel::testing
