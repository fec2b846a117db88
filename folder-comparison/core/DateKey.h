#pragma once
#include "FileSystem.h"

#include <string>

namespace sondrak {

// Characters of the key that order the times (year to second); the rest is for display.
inline constexpr std::size_t kDateKeySortLength = 16;

// "YYYYMMDDhh:mm:ss|DD.MM.YYYY hh:mm:ss": the real four-digit year in both parts, so the text
// order is the time order across any century.
std::wstring DateKey(const FileTime& time);

// The part that takes part in a comparison.
std::wstring SortablePart(const std::wstring& key);

}  // namespace sondrak
