#pragma once
// The user texts of Kondra98.

namespace kondra {

inline constexpr wchar_t kTitle[] = L"Kondra98";

}  // namespace kondra
