#pragma once
#include "FormLayout.h"

namespace mirelo {

inline constexpr const wchar_t* kTitle = L"Mirelo";

// Form01 "Menue2": the four entries of its menu are pictures.
const platform::FormLayout& Form01Layout();
// Form1 "Mirelo": the entries of its menu carry pictures as check marks.
const platform::FormLayout& Form1Layout();

// Resources: the four entry pictures and the six check-mark icons.
inline constexpr int kEntryBitmapResource = 101;  // 101 to 104
inline constexpr int kMarkIconResource = 201;     // 201 to 206

}  // namespace mirelo
