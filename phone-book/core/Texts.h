#pragma once
// The user texts of the phone book.
#include "toolbox/core/AboutText.h"

namespace wendal {

inline constexpr wchar_t kTitle[] = L"Wendal";
inline constexpr toolbox::ProgramAbout kAbout{kTitle, L"DIE Wahlhilfe f\u00FCr Windows 95/NT", L"1996, 1997"};

}  // namespace wendal
