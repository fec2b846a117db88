#pragma once
// Fill level and tooltip texts of one drive.
#include <cstdint>
#include <string>

namespace kondra {

// Images of the icon set: 0..27 the fill levels, then the alarm and the plain drive.
inline constexpr int kFullLevel = 27;
inline constexpr int kAlarmImage = 28;
inline constexpr int kDriveImage = 29;
inline constexpr int kImageCount = 30;

// The used share in 27 steps, a half rounding to the even neighbour. A drive that reports
// no size at all counts as full.
int FillLevel(std::uint64_t freeBytes, std::uint64_t totalBytes);

// "Rest auf C: 1,5 GB (15%)": the amount with one decimal in the largest unit it reaches,
// the free share in whole percent; decimalSeparator is the user's locale's.
std::wstring FreeSpaceTip(wchar_t letter, std::uint64_t freeBytes, std::uint64_t totalBytes, wchar_t decimalSeparator);

}  // namespace kondra
