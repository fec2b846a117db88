#pragma once
// What the system reports for one drive, and the seam that asks it.
#include <cstdint>
#include <optional>

namespace kondra {

// Drives are numbered A = 1 to Z = 26.
inline constexpr int kDriveCount = 26;
inline wchar_t DriveLetter(int drive) { return static_cast<wchar_t>(L'A' + drive - 1); }

struct DiskSpace {
    std::uint64_t freeBytes;  // available to the caller
    std::uint64_t totalBytes;
};

class DiskQuery {
public:
    virtual ~DiskQuery() = default;
    // Nothing when the drive cannot be read (no medium, no such drive, refused).
    virtual std::optional<DiskSpace> Measure(int drive) = 0;
};

}  // namespace kondra
