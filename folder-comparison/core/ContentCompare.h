#pragma once
#include "toolbox/core/FileSystem.h"

#include <cstddef>
#include <optional>
#include <string>

namespace sondrak {

using toolbox::FileSystem;

inline constexpr std::size_t kCompareBlockSize = 262144;

// Compares two files of equal length block by block, stopping at the first differing block.
// Empty: a file could not be opened or read.
std::optional<bool> SameContents(FileSystem& fs, const std::wstring& a, const std::wstring& b, std::uint64_t length);

}  // namespace sondrak
