#pragma once
// A disk that fills up while a test runs, without a small drive: while a FullDisk lives, the
// writes of this process to disk files (every module's WriteFile) store only the given number
// of bytes more, and each drive reports what is left as its free space. The write that reaches
// the end stores what fits and reports success, as Wine does on a full disk; every later one
// fails with ERROR_DISK_FULL. One at a time; modules loaded while it lives are not covered.
#include <cstdint>

namespace platform::testkit {

class FullDisk {
public:
    explicit FullDisk(std::uint64_t bytesLeft);
    ~FullDisk();
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

    std::uint64_t BytesLeft() const;
};

}  // namespace platform::testkit
