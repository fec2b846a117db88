#pragma once
// The user texts of Pilko.

namespace pilko {

inline constexpr wchar_t kTitle[] = L"Pilko 1.3";

}  // namespace pilko
