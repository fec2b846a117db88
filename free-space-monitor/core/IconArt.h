#pragma once
// The thirty tray pictures, drawn as 32 × 32 cells of a few paints: the fill levels 0 to 27
// (a bar of 27 columns over a drive, the first columns red, the rest green), the alarm
// triangle and the plain drive.
#include <array>
#include <cstdint>

namespace kondra {

inline constexpr int kIconSize = 32;

enum class Paint : std::uint8_t { Clear, Outline, Body, Shade, Red, Green, Yellow, Lamp };

using IconCells = std::array<std::array<Paint, kIconSize>, kIconSize>;  // [row][column]

// image: 0 to 29 (SpaceText.h).
IconCells DrawIconCells(int image);

}  // namespace kondra
