#pragma once
// The program folder, centring a window and pixel-to-twip conversion.
#include "platform/forms/Form.h"

#include <string>

namespace toolbox {

// The program's folder with exactly one trailing backslash.
std::wstring GetAppPath();

// Centres the window on the screen (left and top, in twips).
void CenterForm(platform::Form& form);

float PixelsToTwipsX(const platform::Form& form, float value);
float PixelsToTwipsY(const platform::Form& form, float value);

}  // namespace toolbox
