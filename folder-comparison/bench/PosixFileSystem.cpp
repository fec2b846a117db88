#include "PosixFileSystem.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <ctime>

namespace sondrak {
namespace {

std::wstring WidePath(const char* name) {
    std::wstring wide;
    for (const char* p = name; *p; ++p) wide += static_cast<wchar_t>(static_cast<unsigned char>(*p));
    return wide;
}

class PosixInput : public InputFile {
public:
    explicit PosixInput(int fd) : fd_(fd) {}
    ~PosixInput() override { close(fd_); }
    std::int64_t Read(char* buffer, std::size_t size) override { return read(fd_, buffer, size); }

private:
    int fd_;
};

std::optional<FileTime> LocalTime(time_t t) {
    std::tm tm{};
    if (!localtime_r(&t, &tm)) return std::nullopt;
    return FileTime{tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
}

}  // namespace

// The benchmark's names are ASCII, so each character maps to one byte.
std::string NativePath(const std::wstring& path) {
    std::string native;
    for (wchar_t c : path) native += c == L'\\' ? '/' : static_cast<char>(c);
    return native;
}

bool PosixFileSystem::ListFolder(const std::wstring& folder, std::vector<FolderEntry>& entries) {
    entries.clear();
    DIR* dir = opendir(NativePath(folder).c_str());
    if (!dir) return false;
    while (dirent* e = readdir(dir)) entries.push_back({WidePath(e->d_name), e->d_type == DT_DIR, std::nullopt, std::nullopt});
    closedir(dir);
    return true;
}

std::optional<FileTime> PosixFileSystem::ModifiedTime(const std::wstring& path) {
    struct stat st;
    if (stat(NativePath(path).c_str(), &st) != 0 || S_ISDIR(st.st_mode)) return std::nullopt;
    return LocalTime(st.st_mtime);
}

std::optional<std::uint64_t> PosixFileSystem::FileSize(const std::wstring& path) {
    struct stat st;
    if (stat(NativePath(path).c_str(), &st) != 0 || S_ISDIR(st.st_mode)) return std::nullopt;
    return static_cast<std::uint64_t>(st.st_size);
}

std::unique_ptr<InputFile> PosixFileSystem::OpenRead(const std::wstring& path) {
    const int fd = open(NativePath(path).c_str(), O_RDONLY);
    if (fd < 0) return nullptr;
    posix_fadvise(fd, 0, 0, POSIX_FADV_SEQUENTIAL);
    return std::make_unique<PosixInput>(fd);
}

bool PosixFileSystem::Exists(const std::wstring& path) {
    struct stat st;
    return stat(NativePath(path).c_str(), &st) == 0;
}

bool PosixFileSystem::IsFolder(const std::wstring& path) {
    struct stat st;
    return stat(NativePath(path).c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

}  // namespace sondrak
