// Measures the content comparison on two real trees against cmp and diff on the same pairs:
//   sondrak_native_bench [work folder] [files] [megabytes per tree]
#include "folder-comparison/core/Comparison.h"
#include "folder-comparison/core/FolderDrop.h"
#include "toolbox/core/Stopwatch.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>
#include <string>
#include <vector>

using namespace sondrak;

namespace {

constexpr int kFilesPerFolder = 100;

// The benchmark's names are ASCII, and backslashes in the core's paths stand for slashes.
std::string NativePath(const std::wstring& path) {
    std::string native;
    for (wchar_t c : path) native += c == L'\\' ? '/' : static_cast<char>(c);
    return native;
}

class PosixInput : public toolbox::InputFile {
public:
    PosixInput(int fd, std::uint64_t length) : fd_(fd), length_(length) {}
    ~PosixInput() override { close(fd_); }
    std::uint64_t Length() const override { return length_; }
    std::int64_t Read(char* buffer, std::size_t size) override { return read(fd_, buffer, size); }
    bool ReadAt(std::uint64_t position, char* buffer, std::size_t size) override {
        return pread(fd_, buffer, size, static_cast<off_t>(position)) == static_cast<ssize_t>(size);
    }

private:
    int fd_;
    std::uint64_t length_;
};

// The seam on a Linux disk, for measuring the core natively; the benchmark only reads.
class PosixFileSystem : public toolbox::FileSystem {
public:
    std::optional<toolbox::FileFacts> Inspect(const std::wstring& path) override {
        struct stat st;
        if (stat(NativePath(path).c_str(), &st) != 0) return std::nullopt;
        std::tm tm{};
        localtime_r(&st.st_mtime, &tm);
        const bool folder = S_ISDIR(st.st_mode);
        return toolbox::FileFacts{folder,
                                  folder ? 0 : static_cast<std::uint64_t>(st.st_size),
                                  {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec},
                                  folder ? unsigned{toolbox::kFolderAttribute} : 0u};
    }
    std::optional<unsigned> Attributes(const std::wstring& path) override {
        const auto facts = Inspect(path);
        return facts ? std::optional(facts->attributes) : std::nullopt;
    }
    bool ListFolder(const std::wstring& folder, std::vector<toolbox::FolderEntry>& entries) override {
        entries.clear();
        DIR* dir = opendir(NativePath(folder).c_str());
        if (!dir) return false;
        while (dirent* e = readdir(dir)) {
            const std::string name = e->d_name;
            if (name != "." && name != "..")
                entries.push_back(
                    {std::wstring(name.begin(), name.end()), e->d_type == DT_DIR, 0, std::nullopt, std::nullopt});
        }
        closedir(dir);
        return true;
    }
    std::unique_ptr<toolbox::InputFile> OpenRead(const std::wstring& path) override {
        const int fd = open(NativePath(path).c_str(), O_RDONLY);
        struct stat st;
        if (fd < 0 || fstat(fd, &st) != 0) return nullptr;
        posix_fadvise(fd, 0, 0, POSIX_FADV_SEQUENTIAL);
        return std::make_unique<PosixInput>(fd, static_cast<std::uint64_t>(st.st_size));
    }
    std::optional<std::wstring> StoredName(const std::wstring&) override { return std::nullopt; }
    toolbox::DriveKind KindOfDrive(const std::wstring&) override { return toolbox::DriveKind::Fixed; }
    std::unique_ptr<toolbox::OutputFile> Create(const std::wstring&) override { return nullptr; }
    std::unique_ptr<toolbox::OutputFile> CreateNew(const std::wstring&) override { return nullptr; }
    bool CreateFolder(const std::wstring&) override { return false; }
    bool CopyToNew(const std::wstring&, const std::wstring&) override { return false; }
    bool Rename(const std::wstring&, const std::wstring&) override { return false; }
    bool Replace(const std::wstring&, const std::wstring&) override { return false; }
    bool Delete(const std::wstring&) override { return false; }
    bool RemoveFolder(const std::wstring&) override { return false; }
    bool SetAttributes(const std::wstring&, unsigned) override { return false; }
    bool WriteSafely(const std::wstring&, const std::string&) override { return false; }
};

std::string RelativeName(int i) {
    char name[64];
    std::snprintf(name, sizeof name, "d%03d/file%05d.bin", i / kFilesPerFolder, i);
    return name;
}

// Two equal trees of random contents; every 100th pair differs in its last byte only.
void MakeTrees(const std::string& root, int files, long long bytesPerTree) {
    const std::string marker = root + "/ready-" + std::to_string(files) + "-" + std::to_string(bytesPerTree);
    struct stat st;
    if (stat(marker.c_str(), &st) == 0) return;
    std::printf("creating %d files of %lld MB per tree in %s ...\n", files, bytesPerTree >> 20, root.c_str());
    std::system(("rm -rf '" + root + "/L' '" + root + "/R' && mkdir -p '" + root + "'").c_str());
    std::mt19937_64 random(42);
    const long long average = bytesPerTree / files;
    std::vector<char> data(static_cast<std::size_t>(average * 2));
    for (char& c : data) c = static_cast<char>(random());
    for (int i = 0; i < files; ++i) {
        if (i % kFilesPerFolder == 0)
            for (const char* side : {"/L/", "/R/"})
                std::system(("mkdir -p '" + root + side + RelativeName(i).substr(0, 4) + "'").c_str());
        const std::size_t size = static_cast<std::size_t>(average / 2 + static_cast<long long>(random() % average));
        const std::size_t offset = static_cast<std::size_t>(random() % static_cast<unsigned long long>(average / 2));
        for (const char* side : {"/L/", "/R/"}) {
            std::ofstream out(root + side + RelativeName(i), std::ios::binary);
            out.write(data.data() + offset, static_cast<std::streamsize>(size - 1));
            out.put(i % 100 == 0 && side[1] == 'R' ? 'x' : 'y');
        }
    }
    std::ofstream(marker).put('\n');
}

}  // namespace

int main(int argc, char** argv) {
    const std::string root = argc > 1 ? argv[1] : "/tmp/sondrak-bench";
    const int files = argc > 2 ? std::atoi(argv[2]) : 2000;
    const long long megabytes = argc > 3 ? std::atoll(argv[3]) : 1024;
    MakeTrees(root, files, megabytes << 20);

    // Everything from the page cache for all three, so the figures compare the programs.
    std::system(("cat '" + root + "'/L/*/* '" + root + "'/R/*/* > /dev/null").c_str());

    PosixFileSystem fs;
    RunEvents events;
    CompareResult result{};
    const std::wstring left(root.begin(), root.end()), right = left;
    const double ours = toolbox::BestSeconds(3, [&] {
        ComparisonList list;
        FillFromFolder(list, Side::First, left + L"\\L\\", fs, events);
        FillFromFolder(list, Side::Second, right + L"\\R\\", fs, events);
        result = Compare(list, CompareMode::Binary, fs, events);
    });
    const std::string cmpLoop = "cd '" + root + "/L' && for f in */*; do cmp -s \"$f\" \"../R/$f\"; done";
    const double cmp = toolbox::BestSeconds(3, [&] { std::system(cmpLoop.c_str()); });
    const std::string diffRun = "diff -rq '" + root + "/L' '" + root + "/R' > /dev/null";
    const double diff = toolbox::BestSeconds(3, [&] { std::system(diffRun.c_str()); });

    std::printf("%zu pairs, %lld MB per tree: %ld identical, %ld differing\n", result.rows, megabytes,
                result.counts.identical, result.counts.sameSizeNotIdentical + result.counts.differentLength);
    std::printf("Sondrak scan and compare: %.3f s\n", ours);
    std::printf("cmp over the same pairs:  %.3f s  (Sondrak / cmp = %.2f)\n", cmp, ours / cmp);
    std::printf("diff -rq on the trees:    %.3f s  (Sondrak / diff = %.2f)\n", diff, ours / diff);
    return 0;
}
