#pragma once
// The zoom slider's value and the zoom label for a zoom in percent.
#include "DeskBuild.h"

#include <string>

namespace dubrin {

// The zoom rounded to a whole percent, halves to the even neighbour, kept within the slider.
int SliderValue(float zoom, int sliderMin, int sliderMax);

// A single as the platform writes it out: up to seven significant digits, no trailing zeros,
// the locale's decimal separator.
std::wstring FormatSingle(float value, const std::wstring& decimalSeparator);

// "Zoom (" the zoom "%):"; the whole percent rounded down, or the full number.
std::wstring ZoomLabel(float zoom, ZoomLabelStyle style, const std::wstring& decimalSeparator);

}  // namespace dubrin
