#pragma once
// The zoom slider's value and the zoom label for a zoom in percent.
#include "scanning-desk/core/DeskBuild.h"

#include <string>

namespace dubrin {

// The zoom slider's range in percent: holds 100 and the fits of usual pages.
inline constexpr int kZoomSliderMin = 1;
inline constexpr int kZoomSliderMax = 800;

// The zoom rounded to a whole percent, halves to the even neighbour, kept within the slider.
int SliderValue(float zoom, int sliderMin, int sliderMax);

// A single as the platform writes it out: up to seven significant digits, no trailing zeros,
// the locale's decimal separator; "INF", "-INF" or "NAN" for what is no number.
std::wstring FormatSingle(float value, const std::wstring& decimalSeparator);

// "Zoom (" the zoom "%):"; the whole percent rounded down, or the full number (also for a zoom
// too large for a whole number, or none).
std::wstring ZoomLabel(float zoom, ZoomLabelStyle style, const std::wstring& decimalSeparator);

}  // namespace dubrin
