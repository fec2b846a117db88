#include "SystemFiles.h"

#include <filesystem>
#include <fstream>
#include <iterator>

// Until the toolbox's safe file writing arrives.
namespace toolbox {
namespace {
bool ReadWholeFile(const std::wstring& path, std::string& bytes) {
    std::ifstream in(std::filesystem::path(path), std::ios::binary);
    if (!in) return false;
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return true;
}
bool WriteFileSafely(const std::wstring& path, const std::string& bytes) {
    const std::wstring temp = path + L".new";
    HANDLE h = CreateFileW(temp.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) return false;
    DWORD written = 0;
    const bool ok = WriteFile(h, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) &&
                    written == bytes.size() && FlushFileBuffers(h);
    CloseHandle(h);
    if (!ok || !MoveFileExW(temp.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        DeleteFileW(temp.c_str());
        return false;
    }
    return true;
}
}  // namespace
}  // namespace toolbox

namespace vortel {

namespace {

constexpr DWORD kHiddenOrSystem = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM;

DWORD AttributesOf(const std::wstring& path) { return GetFileAttributesW(path.c_str()); }

}  // namespace

bool FileExists(const std::wstring& path, bool hiddenAndSystemToo) {
    const DWORD a = AttributesOf(path);
    if (a == INVALID_FILE_ATTRIBUTES || (a & FILE_ATTRIBUTE_DIRECTORY)) return false;
    return hiddenAndSystemToo || !(a & kHiddenOrSystem);
}

std::optional<std::string> ReadFileBytes(const std::wstring& path) {
    std::string bytes;
    if (!toolbox::ReadWholeFile(path, bytes)) return std::nullopt;
    return bytes;
}

bool SetAttributes(const std::wstring& path, DWORD attributes) {
    return SetFileAttributesW(path.c_str(), attributes ? attributes : FILE_ATTRIBUTE_NORMAL) != 0;
}

bool WriteSystemFile(const std::wstring& path, const std::string& bytes, DWORD attributesAfter) {
    const DWORD before = AttributesOf(path);
    const bool exists = before != INVALID_FILE_ATTRIBUTES;
    if (exists && !SetAttributes(path, FILE_ATTRIBUTE_NORMAL)) return false;
    if (!toolbox::WriteFileSafely(path, bytes)) {
        if (exists) SetAttributes(path, before);
        return false;
    }
    SetAttributes(path, attributesAfter);
    return true;
}

}  // namespace vortel
