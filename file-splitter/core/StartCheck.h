#pragma once
// What the window decides from its command line before it shows: refusals, the path's parts
// and the number of 1.44 MB disks.
#include <cstdint>
#include <string>

namespace trenzo {

enum class StartRefusal { None, NoFile, SeveralFiles, NetworkPath };

struct SourcePath {
    std::wstring full;    // the trimmed command line
    std::wstring folder;  // up to and including the last "\", empty without one
    std::wstring name;    // after the last "\"
};

StartRefusal CheckCommandLine(const std::wstring& trimmed);
SourcePath SplitSourcePath(const std::wstring& trimmed);

// Room the restore program and the file system take on the first disk, and a disk's capacity.
inline constexpr std::uint64_t kEstimateOverhead = 190000;
inline constexpr std::uint64_t kDiskCapacity = 1457664;
// (length + overhead) / capacity, rounded up.
std::uint64_t DiskEstimate(std::uint64_t length);

}  // namespace trenzo
