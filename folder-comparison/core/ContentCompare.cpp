#include "folder-comparison/core/ContentCompare.h"

#include <cstring>
#include <vector>

namespace sondrak {
namespace {

// Fills the buffer as far as the file goes; -1 on a read error.
std::int64_t ReadFull(toolbox::InputFile& file, char* buffer, std::size_t size) {
    std::size_t done = 0;
    while (done < size) {
        const std::int64_t n = file.Read(buffer + done, size - done);
        if (n < 0) return -1;
        if (n == 0) break;
        done += static_cast<std::size_t>(n);
    }
    return static_cast<std::int64_t>(done);
}

}  // namespace

std::optional<bool> SameContents(FileSystem& fs, const std::wstring& a, const std::wstring& b, std::uint64_t length) {
    if (length == 0) return true;
    std::unique_ptr<toolbox::InputFile> fa = fs.OpenRead(a);
    std::unique_ptr<toolbox::InputFile> fb = fs.OpenRead(b);
    if (!fa || !fb) return std::nullopt;
    // One allocation per pair; the blocks of both files lie side by side.
    static thread_local std::vector<char> buffer;
    buffer.resize(2 * kCompareBlockSize);
    char* blockA = buffer.data();
    char* blockB = buffer.data() + kCompareBlockSize;
    std::uint64_t left = length;
    while (left > 0) {
        const std::size_t want = left < kCompareBlockSize ? static_cast<std::size_t>(left) : kCompareBlockSize;
        const std::int64_t na = ReadFull(*fa, blockA, want);
        const std::int64_t nb = ReadFull(*fb, blockB, want);
        if (na < 0 || nb < 0) return std::nullopt;
        // A file that got shorter since its length was read differs.
        if (na != nb || std::memcmp(blockA, blockB, static_cast<std::size_t>(na)) != 0) return false;
        if (static_cast<std::size_t>(na) < want) return true;
        left -= want;
    }
    return true;
}

}  // namespace sondrak
